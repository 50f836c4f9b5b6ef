/*
 * Decides whether a pass may draw and keeps its material up to date. CheckNamedShader ties the
 * steps together: it finds the shader, tests the device, makes or reuses the material and reports
 * a pass that is not supported. The isSupported flag carries a failure from the inner tests to the
 * caller, while a null material alone means that no shader was there.
 */
#include "scene/posteffect/PostEffectBase.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Shader.h"
#include "platform/SystemInfo.h"

bool PostEffectBase::CheckSupport() {
    // Every check starts afresh, so a failed shader test from an earlier call does not linger; the
    // shader test must therefore come after this one.
    isSupported = true;
    const plaf::SystemInfo& device = plaf::SystemInfo::Current();
    supportHDRTextures = device.SupportsRenderTextureFormat(plaf::RenderTextureFormat::ARGBHalf);
    // Both conditions count: shader level 50 without compute shaders still gives false.
    supportDX11 = device.graphicsShaderLevel >= 50 && device.supportsComputeShaders;
    if (!device.supportsImageEffects || !device.supportsRenderTextures) {
        NotSupported();
        return false;
    }
    return true;
}

std::shared_ptr<plaf::Material> PostEffectBase::CheckShaderAndCreateMaterial(const plaf::Shader* shader,
                                                                             const std::shared_ptr<plaf::Material>& current) {
    if (!shader) {
        plaf::Log::Info(std::string("Missing shader in ") + PassName());
        // This switches the pass off but leaves isSupported true, so CheckNamedShader returns
        // false without the platform warning.
        SetEnabled(false);
        return nullptr;
    }
    // A material is reused only while it is alive and its shader name matches, so assigning
    // another shader leads to a new material at the next check.
    if (shader->IsSupported() && current && !current->IsDestroyed() && current->shader == shader->Name()) return current;
    if (!shader->IsSupported()) {
        NotSupported();
        plaf::Log::Info("The shader " + shader->Name() + " on effect " + PassName() + " is not supported on this platform!");
        return nullptr;
    }
    return CreateMaterial(shader, current);
}

std::shared_ptr<plaf::Material> PostEffectBase::CreateMaterial(const plaf::Shader* shader,
                                                               const std::shared_ptr<plaf::Material>& current) {
    if (!shader) {
        plaf::Log::Info(std::string("Missing shader in ") + PassName());
        return nullptr;
    }
    if (current && !current->IsDestroyed() && current->shader == shader->Name() && shader->IsSupported()) return current;
    if (!shader->IsSupported()) return nullptr;
    auto material = std::make_shared<plaf::Material>(shader->Name(), shader->Name());
    material->dontSave = true;
    return material;
}

void PostEffectBase::NotSupported() {
    SetEnabled(false);
    isSupported = false;
}

void PostEffectBase::ReportAutoDisable() const {
    plaf::Log::Warning(std::string("The image effect ") + PassName() + " on " + GetGameObject()->Name() +
                       " has been disabled as it's not supported on the current platform.");
}

bool PostEffectBase::CheckNamedShader(const plaf::Shader*& shader, const char* shaderName,
                                      std::shared_ptr<plaf::Material>& material) {
    if (!shader) shader = plaf::Shader::Find(shaderName);
    // A device that fails the test has the pass off already: no material is made for it.
    if (CheckSupport()) material = CheckShaderAndCreateMaterial(shader, material);
    if (!isSupported) {
        ReportAutoDisable();
        return false;
    }
    // A shader neither set nor found leaves the pass off without a material: copy unchanged.
    return material != nullptr;
}

void PostEffectBase::DestroyMaterial(std::shared_ptr<plaf::Material>& material) {
    // Other holders of the shared pointer may keep the object, so it is marked destroyed before
    // this reference is dropped; the IsDestroyed tests above then refuse to reuse it.
    if (material) material->Destroy();
    material.reset();
}
