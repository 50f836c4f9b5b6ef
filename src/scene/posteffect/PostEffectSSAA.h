// Edge anti-aliasing: every pass of the shader set on the object (no shader name to fall
// back on: without one the pass copies the image unchanged).
#pragma once

#include "scene/posteffect/PostEffectBase.h"

class PostEffectSSAA : public PostEffectBase {
public:
    const plaf::Shader* ssaaShader = nullptr;
    std::shared_ptr<plaf::Material> ssaa;
    float edgeThresholdMin = 0.2f;
    float edgeThreshold = 0.2f;
    float edgeSharpness = 4;

    bool CheckResources() override;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;
    const std::shared_ptr<plaf::Material>& CurrentAAMaterial() const { return ssaa; }

protected:
    const char* PassName() const override { return "PostEffectSSAA"; }
    void ReleaseMaterial() override { DestroyMaterial(ssaa); }
};
