/*
 * Works out a renderer's axis-aligned box in world space and tests rays against such boxes.
 */
#include "platform/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Transform.h"

namespace plaf {

UiBounds RendererWorldBounds(const Renderer& renderer) {
    UiBounds world;
    const Transform& t = renderer.GetTransform();
    const MeshFilter* filter = renderer.GetGameObject() ? renderer.GetGameObject()->GetComponent<MeshFilter>() : nullptr;
    if (filter && filter->mesh && filter->mesh->bounds.valid) {
        const UiBounds& local = filter->mesh->bounds;
        const Matrix4x4 m = t.LocalToWorldMatrix();
        // The bits of `corner` choose max or min on each axis: 5 (binary 101) is max x, min y, max
        // z. All eight are needed because a rotation can make any of them the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                            corner & 4 ? local.max.z : local.min.z};
            world.Encapsulate(m.MultiplyPoint(p));
        }
        return world;
    }
    // Without a size the box stays invalid, which IntersectRay treats as a miss.
    if (renderer.boundsSize == Vector3{}) return world;
    const Vector3 half = renderer.boundsSize * 0.5f;
    // Only the position counts here; the object's rotation and scale do not change this box.
    world.Encapsulate(t.Position() - half);
    world.Encapsulate(t.Position() + half);
    return world;
}

bool IntersectRay(const UiBounds& bounds, const Vector3& origin, const Vector3& direction) {
    if (!bounds.valid || direction.SqrMagnitude() == 0) return false;
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {bounds.min.x, bounds.min.y, bounds.min.z}, hi[3] = {bounds.max.x, bounds.max.y, bounds.max.z};
    // tNear to tFar is the stretch of the ray inside the box on the axes seen so far. Starting at
    // 0 rules out boxes behind the origin: x from 2 to 4 seen from 5 along +1 gives -3 to -1, a
    // miss.
    float tNear = 0, tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this axis's faces never crosses them, so it can only hit if it starts
        // between them; this also avoids dividing by zero.
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    return true;
}

} // namespace plaf
