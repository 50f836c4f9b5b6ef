// The common base of the full-screen passes: the device support test, the shader test and
// material creation, and the disable report. Each pass checks its resources at the start of
// every image step and copies the image unchanged when it may not draw; disabling a pass
// destroys its material (ReleaseMaterial).
#pragma once

#include <memory>

#include "platform/BundleAssets.h"
#include "platform/ImageEffect.h"

namespace plaf {
class Shader;
}

class PostEffectBase : public plaf::ImageEffect {
public:
    bool supportHDRTextures = true;
    bool supportDX11 = false;
    bool isSupported = true;

    // May the pass draw this frame.
    virtual bool CheckResources() = 0;

protected:
    // The class name, for the logs.
    virtual const char* PassName() const = 0;
    // Destroys the pass's material and clears its field.
    virtual void ReleaseMaterial() = 0;
    void OnDisabled() override { ReleaseMaterial(); }

    // The device test (without depth): false, with the pass switched off, when the device
    // lacks image effects or render targets.
    bool CheckSupport();
    // The material for the shader: `current` when it still uses it, else a new one; none
    // for a missing shader (the pass is disabled) or one the device cannot run (switched off).
    std::shared_ptr<plaf::Material> CheckShaderAndCreateMaterial(const plaf::Shader* shader,
                                                                 const std::shared_ptr<plaf::Material>& current);
    // The same without switching the pass off.
    std::shared_ptr<plaf::Material> CreateMaterial(const plaf::Shader* shader, const std::shared_ptr<plaf::Material>& current);
    void NotSupported();
    void ReportAutoDisable() const;
    // The resource check the named-shader passes share: find the shader by name when empty,
    // test the device, make the material. True when the pass may draw.
    bool CheckNamedShader(const plaf::Shader*& shader, const char* shaderName, std::shared_ptr<plaf::Material>& material);
    static void DestroyMaterial(std::shared_ptr<plaf::Material>& material);
};
