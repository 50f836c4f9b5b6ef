// A capsule that moves against the boxes of the physics world (taken as its upright
// bounding box): each axis of a move goes as far as the first box in its way, so a move
// along a wall slides; nothing steps up. It moves only while enabled. Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {

// The bits of a move's result.
struct CollisionFlags {
    enum : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
};

class CharacterController : public Component {
public:
    Vector3 center{0, 1, 0};  // from the object's position
    float radius = 0.5f;
    float height = 2;
    int32_t collisionMask = -1;  // the layers whose boxes stop it

    // Moves the object by `motion`, x first, then z, then y; the flags of the axes that a
    // box cut short. A disabled controller does not move and reports None.
    uint32_t Move(const Vector3& motion);
};

} // namespace plaf
