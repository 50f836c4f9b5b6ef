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
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}
} // namespace

Quaternion Euler(float x, float y, float z) {
    auto axis = [](float degrees, int which) {
        float h = degrees * kDegToRad * 0.5f;
        Quaternion q{0, 0, 0, std::cos(h)};
        (which == 0 ? q.x : which == 1 ? q.y : q.z) = std::sin(h);
        return q;
    };
    return Multiply(Multiply(axis(y, 1), axis(x, 0)), axis(z, 2));
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

Vector3 EulerAngles(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    float sinX = 2 * (w * x - y * z);
    sinX = std::max(-1.0f, std::min(1.0f, sinX));
    float ax = std::asin(sinX), ay, az;
    if (std::fabs(sinX) > 0.99999f) {
        ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        az = 0;
    } else {
        ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    return {Wrap360(ax / kDegToRad), Wrap360(ay / kDegToRad), Wrap360(az / kDegToRad)};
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

Matrix4x4 Transform::LocalToWorldMatrix() const { return Matrix4x4::TRS(Position(), Rotation(), LossyScale()); }

} // namespace plaf
