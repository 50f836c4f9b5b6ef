// Bloom: the bright parts extracted at a reduced size, blurred in a few iterations of
// shrinking targets, and combined with the image. While enabled, the global keyword
// "ENABLE_BLOOM" is on so that scene shaders can prepare for it.
#pragma once

#include "scene/posteffect/PostEffectBase.h"

class PostEffectBloom : public PostEffectBase {
public:
    int iterations = 2;
    float blurSpread = 0.6f;
    int bloomScale = 2;        // divisor of the blur targets' size, squared after every iteration
    float bloomStrength = 1;
    int downSample = 4;        // divisor of the screen size for the first target
    float luminanceThreshold = 0;
    float KeyValue = 20;
    const plaf::Shader* fastBloomShader = nullptr;
    std::shared_ptr<plaf::Material> fastBloomMaterial;

    bool CheckResources() override;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;

protected:
    const char* PassName() const override { return "PostEffectBloom"; }
    void ReleaseMaterial() override { DestroyMaterial(fastBloomMaterial); }
    void OnEnabled() override;
    void OnDisabled() override;
};
