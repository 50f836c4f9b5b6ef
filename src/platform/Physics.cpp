#include "platform/Physics.h"

#include <algorithm>
#include <vector>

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
    int nextId = 1;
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

// The distance along the unit direction `d` at which the ray meets the shape, or a negative
// value when it does not.
float PlaneDistance(const Shape& s, const Vector3& o, const Vector3& d) {
    float facing = Dot(s.b, d);
    if (facing == 0) return -1;
    return Dot(s.b, s.a - o) / facing;
}

float BoxDistance(const Shape& s, const Vector3& o, const Vector3& d, Vector3* normal = nullptr) {
    const float lo[3] = {s.a.x, s.a.y, s.a.z}, hi[3] = {s.b.x, s.b.y, s.b.z};
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    float enter = -Physics::Infinity, leave = Physics::Infinity;
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (dir[axis] == 0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return -1;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        if (std::min(t1, t2) > enter) {
            enter = std::min(t1, t2);
            enterAxis = axis;
        }
        leave = std::min(leave, std::max(t1, t2));
    }
    if (normal) {
        float n[3] = {0, 0, 0};
        n[enterAxis] = dir[enterAxis] > 0 ? -1.0f : 1.0f;
        *normal = {n[0], n[1], n[2]};
    }
    if (enter > leave || enter < 0) return -1;  // missed, or the origin is inside
    return enter;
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

size_t Physics::ShapeCount() { return TheWorld().shapes.size(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      RaycastHit* hit) {
    float length = direction.Magnitude();
    if (length == 0 || !(maxDistance >= 0)) return false;
    Vector3 d = direction * (1.0f / length);
    const Shape* nearest = nullptr;
    float best = 0;
    for (const Shape& s : TheWorld().shapes) {
        if (s.layer < 0 || s.layer > 31 || !(static_cast<uint32_t>(layerMask) & (1u << s.layer))) continue;
        float t = s.kind == ShapeKind::Plane ? PlaneDistance(s, origin, d) : BoxDistance(s, origin, d);
        if (t < 0 || t > maxDistance) continue;
        if (!nearest || t < best) {
            nearest = &s;
            best = t;
        }
    }
    if (!nearest) return false;
    if (hit) {
        Vector3 normal = nearest->b;
        if (nearest->kind == ShapeKind::Box) BoxDistance(*nearest, origin, d, &normal);
        else if (Dot(normal, d) > 0) normal = normal * -1.0f;
        *hit = {origin + d * best, best, nearest->layer, normal};
    }
    return true;
}

} // namespace plaf
