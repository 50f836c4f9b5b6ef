// Where a window floats over a world object: the anchor above the object (the centre of its
// capsule collider plus half the height, else its position plus the height) seen by the main
// camera and taken back to the UI camera's world.
#pragma once

#include "platform/Math.h"

namespace plaf {
class Camera;
class GameObject;
}

namespace CodeShare {

struct TargetAnchor {
    plaf::Vector3 world;  // the anchor in the UI camera's world
    bool offScreen = false;  // outside the main camera's view, behind it or beyond 1000
};

TargetAnchor AnchorOverTarget(plaf::GameObject& target, float height, const plaf::Camera& mainCamera,
                              const plaf::Camera& uiCamera);

} // namespace CodeShare
