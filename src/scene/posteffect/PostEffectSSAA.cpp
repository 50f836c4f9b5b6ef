/*
 * Draws the image with the material of the assigned shader. CheckResources uses CreateMaterial, so
 * a missing shader gives no material but leaves the pass enabled, and one assigned later is picked
 * up at the next image step.
 */
#include "scene/posteffect/PostEffectSSAA.h"

#include "platform/Graphics.h"
#include "platform/Shader.h"

bool PostEffectSSAA::CheckResources() {
    CheckSupport();
    ssaa = CreateMaterial(ssaaShader, ssaa);
    if (ssaaShader && !ssaaShader->IsSupported()) {
        NotSupported();
        ReportAutoDisable();
    }
    return isSupported && ssaa != nullptr;
}

void PostEffectSSAA::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    if (!CheckResources()) {
        plaf::Graphics::Blit(source, destination);
        return;
    }
    plaf::Material& material = *ssaa;
    // One property stands for all three: a shader without it gets none of the edge settings.
    if (material.HasProperty("_EdgeThresholdMin")) {
        material.SetFloat("_EdgeThresholdMin", edgeThresholdMin);
        material.SetFloat("_EdgeThreshold", edgeThreshold);
        material.SetFloat("_EdgeSharpness", edgeSharpness);
    }
    // Pass -1 runs every pass of the shader.
    plaf::Graphics::Blit(source, destination, material, -1);
}
