// Ray casts against a world of planes and boxes. The headless platform simulates nothing:
// the world holds exactly the shapes that were added (tests and tools add them), each on a
// layer, and a cast looks only at the layers of its mask. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Math.h"

namespace plaf {

struct RaycastHit {
    Vector3 point{};
    float distance = 0;
    int layer = 0;
    Vector3 normal{};  // the surface normal at the hit, facing the ray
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

    // The nearest shape on a layer of `layerMask` that the ray from `origin` along
    // `direction` meets within `maxDistance` (the end included), with the hit point. A ray
    // that starts inside a box does not hit that box; a zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                        RaycastHit* hit = nullptr);
};

} // namespace plaf
