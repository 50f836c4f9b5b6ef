#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace plaf {

Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Inverse(const Quaternion& q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n <= 0) return {};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    Quaternion p{v.x, v.y, v.z, 0};
    Quaternion r = Multiply(Multiply(q, p), Inverse(q));
    return {r.x, r.y, r.z};
}

namespace {
Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
Vector3 Unscale(const Vector3& a, const Vector3& b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = mOwner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    if (!parent) return mLocalPosition;
    return parent->Position() + Rotate(parent->Rotation(), Scale(parent->LossyScale(), mLocalPosition));
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* parent = Parent();
    if (!parent) {
        mLocalPosition = world;
        return;
    }
    Vector3 rel = Rotate(Inverse(parent->Rotation()), world - parent->Position());
    mLocalPosition = Unscale(rel, parent->LossyScale());
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? Multiply(parent->Rotation(), mLocalRotation) : mLocalRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    mLocalRotation = parent ? Multiply(Inverse(parent->Rotation()), world) : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Scale(parent->LossyScale(), mLocalScale) : mLocalScale;
}

} // namespace plaf
