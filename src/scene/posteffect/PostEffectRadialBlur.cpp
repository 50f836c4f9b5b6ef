/*
 * Sends distance, strength and centre to the shader and draws its pass 0. The resource check comes
 * first in the condition, so an unsupported device is noticed even while a zero setting makes the
 * pass copy the image.
 */
#include "scene/posteffect/PostEffectRadialBlur.h"

#include "platform/Graphics.h"

bool PostEffectRadialBlur::CheckResources() {
    return CheckNamedShader(effectShader, "Custom/PostEffect/RadialBlur", effectMaterial);
}

void PostEffectRadialBlur::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    if (!CheckResources() || SampleDist == 0 || SampleStrength == 0) {
        plaf::Graphics::Blit(source, destination);
        return;
    }
    plaf::Material& material = *effectMaterial;
    material.SetFloat("_SampleDist", SampleDist);
    material.SetFloat("_SampleStrength", SampleStrength);
    material.SetFloat("_CenterX", centerX);
    material.SetFloat("_CenterY", centerY);
    plaf::Graphics::Blit(source, destination, material, 0);
}
