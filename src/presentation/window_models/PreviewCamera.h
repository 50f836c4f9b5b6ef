// The camera of a window's private preview scene: orthographic, seeing only "ModelLayer",
// cleared to transparent black, rendering into the preview's texture.
#pragma once

#include <memory>

namespace plaf {
class Camera;
class GameObject;
class RenderTexture;
}

namespace PreviewCamera {
// Adds the camera to `holder` (moved to `layer`) and returns it.
plaf::Camera* Add(plaf::GameObject& holder, const std::shared_ptr<plaf::RenderTexture>& target, float aspect,
                  float orthographicSize, int layer);
}
