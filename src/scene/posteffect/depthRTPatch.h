// A pass-through image pass: placed on a camera, it makes the engine render that camera
// through an intermediate image, which it copies to the destination unchanged.
#pragma once

#include "platform/ImageEffect.h"

class depthRTPatch : public plaf::ImageEffect {
public:
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;
};
