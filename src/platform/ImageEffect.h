// Components that take part in a camera's frame render (Camera::RenderFrame), found on the
// camera's own object, enabled ones only, in the order they were added:
// - a CameraListener hears before and after the camera draws;
// - an ImageEffect is a full-screen pass: once the camera has drawn, each one gets the image
//   so far (source) and where its result goes (destination; null for the screen), and must
//   draw or copy the one into the other (Graphics::Blit).
#pragma once

#include "platform/Component.h"

namespace plaf {

class RenderTexture;

class CameraListener {
public:
    virtual ~CameraListener() = default;
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

} // namespace plaf
