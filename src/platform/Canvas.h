// A canvas: the root of objects drawn in screen space by a camera, at a plane distance in
// front of it. Headless: it only keeps its settings.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
};

} // namespace plaf
