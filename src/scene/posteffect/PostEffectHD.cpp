/*
 * Copies the image through pass 0 of the effect material, with bilinear filtering set on the
 * source first, or unchanged when CheckResources finds that the pass may not draw.
 */
#include "scene/posteffect/PostEffectHD.h"

#include "platform/Graphics.h"
#include "platform/RenderTexture.h"

bool PostEffectHD::CheckResources() {
    return CheckNamedShader(effectShader, "Custom/PostEffect/CustomPostHD", effectMaterial);
}

void PostEffectHD::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    if (!CheckResources()) {
        plaf::Graphics::Blit(source, destination);
        return;
    }
    source->filterMode = plaf::FilterMode::Bilinear;
    effectMaterial->SetVector("_Parameter", m_Parameter);
    plaf::Graphics::Blit(source, destination, *effectMaterial, 0);
}
