// Ray casts against a world of planes and boxes. The headless platform simulates nothing:
// the world holds exactly the shapes that were added (tests and tools add them), each on a
// layer, and the active colliders of the scene (box colliders and ground-plane colliders,
// on their object's layer and through its transform). A cast looks only at the layers of its
// mask. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Math.h"

namespace plaf {

class Component;

struct RaycastHit {
    Vector3 point{};
    float distance = 0;
    int layer = 0;
    Vector3 normal{};                  // of the surface hit, facing the ray's origin
    const Component* collider = nullptr;  // the scene collider hit; null for an added shape
};

// An axis-aligned box of the physics world.
struct PhysicsBox {
    Vector3 min{}, max{};
    int layer = 0;
};

class Physics {
public:
    // The length of a cast without limit.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Adds a plane through `point` with the normal `normal` (hit from either side), or an
    // axis-aligned box; each gives the id of the new shape. A zero normal or a size below 0
    // on any axis adds nothing and gives 0.
    static int AddPlane(const Vector3& point, const Vector3& normal, int layer);
    static int AddBox(const Vector3& center, const Vector3& size, int layer);
    static void Remove(int id);
    static void Clear();
    static size_t ShapeCount();
    // The boxes on the layers of `layerMask`, in the order they were added.
    static std::vector<PhysicsBox> Boxes(int32_t layerMask);

    // The scene colliders, as they become active and enabled and stop being so (the
    // collider components call these).
    static void AddCollider(const Component* collider);
    static void RemoveCollider(const Component* collider);

    // The nearest shape or collider on a layer of `layerMask` that the ray from `origin`
    // along `direction` meets within `maxDistance` (the end included), with the hit point,
    // normal and collider. A ray that starts inside a box does not hit that box; a zero
    // direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                        RaycastHit* hit = nullptr);
};

} // namespace plaf
