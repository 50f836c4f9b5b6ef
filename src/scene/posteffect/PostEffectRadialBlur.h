// Radial blur around a centre; a distance or strength of exactly 0 leaves the image as it is.
#pragma once

#include "scene/posteffect/PostEffectBase.h"

class PostEffectRadialBlur : public PostEffectBase {
public:
    const plaf::Shader* effectShader = nullptr;
    std::shared_ptr<plaf::Material> effectMaterial;
    float SampleDist = 0.2f;
    float SampleStrength = 1;
    float centerX = 0.5f;
    float centerY = 0.5f;

    bool CheckResources() override;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;

protected:
    const char* PassName() const override { return "PostEffectRadialBlur"; }
    void ReleaseMaterial() override { DestroyMaterial(effectMaterial); }
};
