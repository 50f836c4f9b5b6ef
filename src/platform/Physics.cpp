#include "platform/Physics.h"

#include <algorithm>
#include <vector>

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace plaf {

namespace {

enum class ShapeKind { Plane, Box };

struct Shape {
    int id = 0;
    ShapeKind kind = ShapeKind::Plane;
    int layer = 0;
    Vector3 a{};  // plane: a point; box: the lowest corner
    Vector3 b{};  // plane: the unit normal; box: the highest corner
};

struct World {
    std::vector<Shape> shapes;
    std::vector<const Component*> colliders;  // active and enabled, in activation order
    int nextId = 1;
};

// A surface met by a ray: its distance along the ray, its normal facing the origin, its layer
// and collider.
struct Meeting {
    float t = -1;
    Vector3 normal{};
    int layer = 0;
    const Component* collider = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

float Dot(const Vector3& u, const Vector3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

int Add(Shape shape) {
    World& world = TheWorld();
    shape.id = world.nextId++;
    world.shapes.push_back(shape);
    return shape.id;
}

// Where the ray o + t d meets the plane through `point` with the unit normal `n` (t < 0: it
// does not), with the normal turned towards the origin.
Meeting PlaneMeeting(const Vector3& point, const Vector3& n, const Vector3& o, const Vector3& d) {
    float facing = Dot(n, d);
    if (facing == 0) return {};
    return {Dot(n, point - o) / facing, facing > 0 ? n * -1.0f : n};
}

// Where the ray o + t d meets the box [lo, hi] from outside, with the normal of the face it
// enters (t < 0: it misses, or starts inside).
Meeting BoxMeeting(const Vector3& low, const Vector3& high, const Vector3& o, const Vector3& d) {
    const float lo[3] = {low.x, low.y, low.z}, hi[3] = {high.x, high.y, high.z};
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    float enter = -Physics::Infinity, leave = Physics::Infinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (dir[axis] == 0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return {};
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        if (std::min(t1, t2) > enter) {
            enter = std::min(t1, t2);
            enterAxis = axis;
            enterSign = dir[axis] > 0 ? -1.0f : 1.0f;
        }
        leave = std::min(leave, std::max(t1, t2));
    }
    if (enterAxis < 0 || enter > leave || enter < 0) return {};  // missed, or the origin is inside
    float n[3] = {0, 0, 0};
    n[enterAxis] = enterSign;
    return {enter, {n[0], n[1], n[2]}};
}

Meeting ShapeMeeting(const Shape& s, const Vector3& o, const Vector3& d) {
    Meeting m = s.kind == ShapeKind::Plane ? PlaneMeeting(s.a, s.b, o, d) : BoxMeeting(s.a, s.b, o, d);
    m.layer = s.layer;
    return m;
}

// A collider is met in its object's space; the ray's parameter stays the world distance,
// since the map is affine and `d` is a unit vector.
Meeting ColliderMeeting(const Component& collider, const Vector3& o, const Vector3& d) {
    const Transform& transform = collider.GetGameObject()->GetTransform();
    Meeting m;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Matrix4x4 toLocal = transform.WorldToLocalMatrix();
        const Vector3 localOrigin = toLocal.MultiplyPoint(o);
        const Vector3 localDir = toLocal.MultiplyPoint(o + d) - localOrigin;
        const Vector3 half = box->size * 0.5f;
        m = BoxMeeting(box->center - half, box->center + half, localOrigin, localDir);
        if (m.t >= 0) {
            // The box's faces follow its object's axes, scaled or not.
            const Vector3 world = Rotate(transform.Rotation(), m.normal);
            m.normal = world * (1.0f / world.Magnitude());
        }
    } else if (const auto* plane = dynamic_cast<const GroundPlaneCollider*>(&collider)) {
        const Vector3 up = transform.Up();
        m = PlaneMeeting(transform.LocalToWorldMatrix().MultiplyPoint(plane->center), up * (1.0f / up.Magnitude()), o, d);
    }
    m.layer = collider.GetGameObject()->Layer();
    m.collider = &collider;
    return m;
}

} // namespace

int Physics::AddPlane(const Vector3& point, const Vector3& normal, int layer) {
    float length = normal.Magnitude();
    if (length == 0) return 0;
    return Add({0, ShapeKind::Plane, layer, point, normal * (1.0f / length)});
}

int Physics::AddBox(const Vector3& center, const Vector3& size, int layer) {
    if (size.x < 0 || size.y < 0 || size.z < 0) return 0;
    Vector3 half = size * 0.5f;
    return Add({0, ShapeKind::Box, layer, center - half, center + half});
}

void Physics::Remove(int id) {
    std::erase_if(TheWorld().shapes, [id](const Shape& s) { return s.id == id; });
}

std::vector<PhysicsBox> Physics::Boxes(int32_t layerMask) {
    std::vector<PhysicsBox> boxes;
    for (const Shape& s : TheWorld().shapes)
        if (s.kind == ShapeKind::Box && s.layer >= 0 && s.layer <= 31 &&
            (static_cast<uint32_t>(layerMask) & (1u << s.layer)))
            boxes.push_back({s.a, s.b, s.layer});
    return boxes;
}

void Physics::Clear() { TheWorld().shapes.clear(); }

void Physics::AddCollider(const Component* collider) {
    std::vector<const Component*>& colliders = TheWorld().colliders;
    if (collider && std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
        colliders.push_back(collider);
}

void Physics::RemoveCollider(const Component* collider) { std::erase(TheWorld().colliders, collider); }

size_t Physics::ShapeCount() { return TheWorld().shapes.size(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      RaycastHit* hit) {
    float length = direction.Magnitude();
    if (length == 0 || !(maxDistance >= 0)) return false;
    Vector3 d = direction * (1.0f / length);
    const auto inMask = [layerMask](int layer) {
        return layer >= 0 && layer <= 31 && (static_cast<uint32_t>(layerMask) & (1u << layer));
    };
    Meeting nearest;
    const auto consider = [&](const Meeting& m) {
        if (m.t < 0 || m.t > maxDistance || !inMask(m.layer)) return;
        if (nearest.t < 0 || m.t < nearest.t) nearest = m;
    };
    for (const Shape& s : TheWorld().shapes)
        if (inMask(s.layer)) consider(ShapeMeeting(s, origin, d));
    for (const Component* collider : TheWorld().colliders)
        if (inMask(collider->GetGameObject()->Layer())) consider(ColliderMeeting(*collider, origin, d));
    if (nearest.t < 0) return false;
    if (hit) *hit = {origin + d * nearest.t, nearest.t, nearest.layer, nearest.normal, nearest.collider};
    return true;
}

} // namespace plaf
