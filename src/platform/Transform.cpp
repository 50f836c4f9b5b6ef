#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace plaf {

Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Euler(const Vector3& degrees) {
    constexpr float kHalfRad = 3.14159265358979f / 360.0f;
    auto axis = [](float half, int which) {
        Quaternion q{0, 0, 0, std::cos(half)};
        (which == 0 ? q.x : which == 1 ? q.y : q.z) = std::sin(half);
        return q;
    };
    return Multiply(Multiply(axis(degrees.y * kHalfRad, 1), axis(degrees.x * kHalfRad, 0)), axis(degrees.z * kHalfRad, 2));
}

Vector3 EulerAngles(const Quaternion& q) {
    constexpr float kDeg = 180.0f / 3.14159265358979f;
    float r02 = 2 * (q.x * q.z + q.w * q.y), r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float r10 = 2 * (q.x * q.y + q.w * q.z), r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float r12 = 2 * (q.y * q.z - q.w * q.x), r20 = 2 * (q.x * q.z - q.w * q.y), r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
    float y, z;
    if (std::fabs(r12) < 0.9999f) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        y = std::atan2(-r20, r00);
        z = 0;
    }
    auto wrap = [](float deg) {
        float d = std::fmod(deg, 360.0f);
        if (d < 0) d += 360.0f;
        return d >= 359.9995f ? 0.0f : d;
    };
    return {wrap(x * kDeg), wrap(y * kDeg), wrap(z * kDeg)};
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
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Normalized(const Vector3& v) {
    float length = v.Magnitude();
    return length > 1e-6f ? v * (1.0f / length) : Vector3{};
}
} // namespace

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f.SqrMagnitude() == 0) return {};
    Vector3 r = Normalized(Cross(up, f));
    if (r.SqrMagnitude() == 0) r = Normalized(Cross({0, 0, 1}, f));  // along `up`: keep x as the right axis
    if (r.SqrMagnitude() == 0) r = {1, 0, 0};
    Vector3 u = Cross(f, r);
    // The rotation whose matrix has the columns r, u, f.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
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

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Unscale(Rotate(Inverse(Rotation()), world - Position()), LossyScale());
}

} // namespace plaf
