/*
 * Moves an upright box through a snapshot of the physics boxes one axis at a time, shortening each
 * step to the nearest face ahead. Each axis starts from where the previous ones ended, and the
 * transform is written once, after the last.
 */
#include "platform/CharacterController.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

namespace plaf {

namespace {

float& At(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Whether the two boxes overlap (strictly: faces that touch do not) on the two axes other than `axis`.
bool OverlapBeside(const Vector3& lo, const Vector3& hi, const PhysicsBox& box, int axis) {
    for (int other = 0; other < 3; ++other) {
        if (other == axis) continue;
        // Were touching faces an overlap, the floor a body stands on would count as beside it and
        // could stop sideways moves.
        if (At(hi, other) <= At(box.min, other) || At(lo, other) >= At(box.max, other)) return false;
    }
    return true;
}

} // namespace

uint32_t CharacterController::Move(const Vector3& motion) {
    if (!Enabled()) return CollisionFlags::None;
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    const Vector3 half{radius, height * 0.5f, radius};
    const std::vector<PhysicsBox> boxes = Physics::Boxes(collisionMask);
    uint32_t flags = CollisionFlags::None;
    for (int axis : {0, 2, 1}) {
        float step = At(motion, axis);
        if (step == 0) continue;
        const Vector3 lo = position + center - half, hi = position + center + half;
        bool blocked = false;
        for (const PhysicsBox& box : boxes) {
            if (!OverlapBeside(lo, hi, box, axis)) continue;
            // Only a box wholly ahead on this axis can stop the move; one already overlapping the
            // body here matches neither branch.
            if (step > 0 && At(box.min, axis) >= At(hi, axis)) {
                const float room = At(box.min, axis) - At(hi, axis);
                // The step shrinks as boxes are visited, so their order does not matter: step 1
                // with rooms 0.6 and 0.25 ends at 0.25.
                if (room < step) {
                    step = room;
                    blocked = true;
                }
            } else if (step < 0 && At(box.max, axis) <= At(lo, axis)) {
                // Room and step are zero or negative here, so the larger is the shorter move: room
                // -0.2 replaces step -0.5.
                const float room = At(box.max, axis) - At(lo, axis);
                if (room > step) {
                    step = room;
                    blocked = true;
                }
            }
        }
        At(position, axis) += step;
        // Up or down is read from the requested motion, because step may have been cut to 0.
        if (blocked) flags |= axis == 1 ? (At(motion, 1) > 0 ? CollisionFlags::Above : CollisionFlags::Below)
                                        : CollisionFlags::Sides;
    }
    transform.SetPosition(position);
    return flags;
}

} // namespace plaf
