/*
 * Copies the source image to the destination with one blit.
 */
#include "scene/posteffect/depthRTPatch.h"

#include "platform/Graphics.h"

void depthRTPatch::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    plaf::Graphics::Blit(source, destination);
}
