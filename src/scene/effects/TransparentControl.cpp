/*
 * BeginFade gives the renderer a material of its own with a see-through shader, and OnFrame then
 * lowers its alpha. StopFade only reverses the direction: OnFrame raises the alpha again, puts the
 * original shader back at full opacity and destroys the component. The two see-through shaders are
 * static and shared by the instances, while the progress in _acc belongs to one object.
 */
#include "scene/effects/TransparentControl.h"

#include <algorithm>

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Shader.h"
#include "scene/posteffect/RealFrameDelta.h"

const plaf::Shader* TransparentControl::m_trunkShader = nullptr;
const plaf::Shader* TransparentControl::m_leafShader = nullptr;

namespace {
constexpr const char* kTransparentControlColor = "_Color";
constexpr std::string_view kInstanceSuffix = "(Instance)";

std::string ShaderName(const plaf::Shader* shader) { return shader ? shader->Name() : std::string(); }
} // namespace

void TransparentControl::ResetSharedShaders() {
    m_trunkShader = nullptr;
    m_leafShader = nullptr;
}

plaf::Renderer* TransparentControl::OwnRenderer() const { return GetGameObject()->GetComponent<plaf::Renderer>(); }

void TransparentControl::InitAlphaShader() {
    // If either lookup gave null, the next BeginFade tries both again.
    if (m_trunkShader && m_leafShader) return;
    // The see-through shaders come with the application.
    m_trunkShader = plaf::Shader::Find(kTrunkShader);
    m_leafShader = plaf::Shader::Find(kLeafShader);
}

void TransparentControl::BeginFade() {
    InitAlphaShader();
    if (_fading) return;
    _fading = true;
    plaf::Renderer* renderer = OwnRenderer();
    if (!renderer) return;
    std::shared_ptr<plaf::Material> material = renderer->GetMaterial();
    if (!material) return;
    if (material->Name().ends_with(kInstanceSuffix)) {
        m_modifiedMat = material;
    } else {
        // The copy keeps the shader and alpha changes off the material the renderer had before.
        // "Bark" becomes "Bark (Instance)", so a later BeginFade recognizes the copy and reuses
        // it.
        m_modifiedMat = material->Copy(material->Name() + " (Instance)");
        renderer->SetMaterial(m_modifiedMat);
    }
    if (m_modifiedMat->HasProperty(kTransparentControlColor)) _albedo = m_modifiedMat->GetVector(kTransparentControlColor);
    // The original shader is noted once. When a fade starts again before the return is complete,
    // the material still carries the see-through shader, and reading it then would lose the
    // original.
    if (!mHasOrigin) {
        mHasOrigin = true;
        m_originTrunkShader = m_modifiedMat->shader;
    }
    bLeaf = m_originTrunkShader.find("Leaf") != std::string::npos;
    m_modifiedMat->shader = ShaderName(bLeaf ? m_leafShader : m_trunkShader);
}

void TransparentControl::StopFade() {
    _fading = false;
    // A full fade-out may have switched the renderer off, and the return would stay invisible
    // without this.
    if (plaf::Renderer* renderer = OwnRenderer()) renderer->SetEnabled(true);
}

void TransparentControl::RestoreMaterial() {
    if (m_modifiedMat) m_modifiedMat->shader = m_originTrunkShader;
}

void TransparentControl::OnFrame() {
    if (!m_modifiedMat) return;
    const float dt = RealFrameDelta();
    // _acc stays between 0 and Duration, so a reversal continues from the current alpha without a
    // jump.
    _acc = _fading ? std::min(Duration, _acc + dt) : std::max(0.0f, _acc - dt);
    // A zero duration fades at once (no division by it).
    const float left = Duration > 0 ? (Duration - _acc) / Duration : (_fading ? 0.0f : 1.0f);
    // With Duration 2 and MinAlpha 0.3, _acc = 0.5 gives 0.75, and from _acc = 1.4 on the alpha
    // stays at 0.3.
    const float alpha = std::max(left, MinAlpha);
    if (alpha >= 1 && !_fading) {
        // The shader has to be restored before the component goes, because the material stays on
        // the renderer.
        RestoreMaterial();
        plaf::GameObject::Destroy(this);
        return;
    }
    // Reached only when MinAlpha is itself below 0.001.
    if (alpha < 0.001f)
        if (plaf::Renderer* renderer = OwnRenderer()) renderer->SetEnabled(false);
    m_modifiedMat->SetVector(kTransparentControlColor, {_albedo.x, _albedo.y, _albedo.z, alpha});
}
