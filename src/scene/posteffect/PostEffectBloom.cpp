/*
 * Draws bloom in four shader passes: pass 0 fills a reduced target from the image, passes 1 and 2
 * blur it in turn, and pass 3 combines the result with the source. A single handle, current,
 * carries the latest result from step to step, and each temporary target is released once the next
 * one has been drawn from it.
 */
#include "scene/posteffect/PostEffectBloom.h"

#include <algorithm>

#include "platform/Graphics.h"
#include "platform/RenderTexture.h"
#include "platform/Shader.h"

namespace {
constexpr const char* kKeyword = "ENABLE_BLOOM";
}

bool PostEffectBloom::CheckResources() {
    return CheckNamedShader(fastBloomShader, "Custom/PostEffect/FastBloom", fastBloomMaterial);
}

void PostEffectBloom::OnEnabled() { plaf::Shader::EnableKeyword(kKeyword); }

void PostEffectBloom::OnDisabled() {
    plaf::Shader::DisableKeyword(kKeyword);
    // The base call releases the material, so this override has to keep it.
    PostEffectBase::OnDisabled();
}

void PostEffectBloom::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    if (!CheckResources()) {
        plaf::Graphics::Blit(source, destination);
        return;
    }
    plaf::Material& material = *fastBloomMaterial;
    material.SetFloat("_LuminanceThreshold", luminanceThreshold);
    material.SetFloat("_ToneKey", KeyValue);
    material.SetFloat("_BloomStrength", bloomStrength);
    // Divisors below 1 count as 1: no division by zero, no target larger than the screen.
    const int down = std::max(1, downSample);
    // With the default divisors a 1920 by 1080 image starts at 480 by 270. The first iteration
    // blurs at 240 by 135 with blur size 1, the second at 120 by 67 with 1.6, as the scale goes
    // from 2 to 4.
    const int w0 = source->width / down;
    const int h0 = source->height / down;
    auto current = plaf::RenderTexture::GetTemporary(w0, h0, 0);
    current->filterMode = plaf::FilterMode::Bilinear;
    plaf::Graphics::Blit(source, current.get(), material, 0);
    long long scale = std::max(1, bloomScale);
    for (int i = 0; i < iterations; ++i) {
        material.SetFloat("_BlurSize", 1 + blurSpread * static_cast<float>(i));
        const int w = static_cast<int>(w0 / scale);
        const int h = static_cast<int>(h0 / scale);
        auto first = plaf::RenderTexture::GetTemporary(w, h, 0);
        plaf::Graphics::Blit(current.get(), first.get(), material, 1);
        plaf::RenderTexture::ReleaseTemporary(current);
        auto second = plaf::RenderTexture::GetTemporary(w, h, 0);
        plaf::Graphics::Blit(first.get(), second.get(), material, 2);
        plaf::RenderTexture::ReleaseTemporary(first);
        current = second;
        // Past the screen's size the targets stay at 0 wide; the divisor need not grow further.
        if (scale < (1LL << 31)) scale *= scale;
    }
    material.SetTexture("_Bloom", current->name);
    plaf::Graphics::Blit(source, destination, material, 3);
    // The material refers to this target by name, so it can only be released after the final draw.
    plaf::RenderTexture::ReleaseTemporary(current);
}
