/*
 * Builds and takes apart rotations, and derives world position, rotation and scale from the local
 * values and the parent chain. Reading a stale world value first asks the parent for its own, so a
 * refresh climbs as far as the stale ancestors go. A local change pushes stale flags down through
 * the children instead of recomputing them. The world setters convert into the parent's space and
 * end in the local setters, so the flags stay right either way.
 */
#include "platform/Transform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Mathf.h"

namespace plaf {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The axis must have unit length; 90 degrees about y gives (0, 0.707, 0, 0.707).
Quaternion AxisRotation(const Vector3& axis, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which has to become 0 to
    // stay inside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vector3 TransformCross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Normalized(const Vector3& v) {
    float length = v.Magnitude();
    return length > 1e-6f ? v * (1.0f / length) : Vector3{};
}
} // namespace

// Multiply turns by its right factor first. EulerAngles picks its matrix entries for this same
// order, so the two must change together.
Quaternion Euler(const Vector3& degrees) {
    return Multiply(Multiply(AxisRotation({0, 1, 0}, degrees.y), AxisRotation({1, 0, 0}, degrees.x)),
                    AxisRotation({0, 0, 1}, degrees.z));
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

Vector3 EulerAngles(const Quaternion& q) {
    // The entries of the rotation matrix that the angles come from.
    float m02 = 2 * (q.x * q.z + q.y * q.w);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m12 = 2 * (q.y * q.z - q.x * q.w);
    float m10 = 2 * (q.x * q.y + q.z * q.w);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.y * q.w);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    constexpr float kRadToDeg = 1.0f / kDegToRad;
    // m10 and m11 are cos x times sin z and cos z, so their length is |cos x| and x lands in
    // -90..90 before wrapping: Euler(100, 0, 0) reads back as (80, 180, 180).
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float x = std::atan2(-m12, cosX);
    // Only y and z combined can be told apart here: x 90, y 30, z 10 reads back as y 20, z 0.
    if (cosX < 1e-4f)  // looking straight up or down: the turn about z folds into y
        return {WrapDegrees(x * kRadToDeg), WrapDegrees(std::atan2(-m20, m00) * kRadToDeg), 0};
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(std::atan2(m02, m22) * kRadToDeg),
            WrapDegrees(std::atan2(m10, m11) * kRadToDeg)};
}

Quaternion Slerp(Quaternion a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping one on a negative dot product takes the shorter
    // way round.
    if (cosine < 0) {
        a = {-a.x, -a.y, -a.z, -a.w};
        cosine = -cosine;
    }
    float wa = 1 - t, wb = t;
    // Near parallel, sin(theta) approaches 0 and the division breaks down, so the linear weights
    // stay and the normalising below restores unit length.
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    const Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return m > 0 ? Quaternion{q.x / m, q.y / m, q.z / m, q.w / m} : b;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float m = axis.Magnitude();
    if (m <= 0) return {};
    const float half = degrees * 3.14159265358979f / 360.0f;
    const float s = std::sin(half) / m;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f.SqrMagnitude() == 0) return {};
    Vector3 r = Normalized(TransformCross(up, f));
    if (r.SqrMagnitude() == 0) r = Normalized(TransformCross({0, 0, 1}, f));  // along `up`: keep x as the right axis
    if (r.SqrMagnitude() == 0) r = {1, 0, 0};
    Vector3 u = TransformCross(f, r);
    // The rotation whose matrix has the columns r, u, f.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by four times one quaternion component, picked to be well away from 0. A
    // half turn about y has trace -1 and takes the y branch, where s is 4 and y becomes 1.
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
// A scale of 0 cannot be undone, so that coordinate becomes 0 instead of infinite or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
Vector3 Unscale(const Vector3& a, const Vector3& b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = mOwner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::UpdatePosition() const {
    const Transform* parent = Parent();
    // Scale, rotate, then move: under an unrotated parent at (10, 0, 0) with scale 2, local (1, 0,
    // 0) lands at (12, 0, 0).
    mWorldPosition = parent ? parent->Position() + Rotate(parent->Rotation(), Scale(parent->LossyScale(), mLocalPosition))
                            : mLocalPosition;
    mStale &= ~kPosition;
}

void Transform::UpdateRotation() const {
    const Transform* parent = Parent();
    mWorldRotation = parent ? Multiply(parent->Rotation(), mLocalRotation) : mLocalRotation;
    mStale &= ~kRotation;
}

void Transform::UpdateScale() const {
    const Transform* parent = Parent();
    mWorldScale = parent ? Scale(parent->LossyScale(), mLocalScale) : mLocalScale;
    mStale &= ~kScale;
}

// Turning or scaling an object moves its children but not its own origin, which is why own and
// below differ.
void Transform::Changed(uint8_t own, uint8_t below) {
    if ((mStale & own) == own) return;  // and so are the values below
    mStale |= own;
    for (size_t i = 0; i < mOwner.ChildCount(); ++i) mOwner.Child(i)->GetTransform().MarkStale(below);
}

void Transform::MarkStale(uint8_t values) {
    if ((mStale & values) == values) return;
    mStale |= values;
    for (size_t i = 0; i < mOwner.ChildCount(); ++i) mOwner.Child(i)->GetTransform().MarkStale(values);
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    // Undoes the steps of UpdatePosition in reverse order.
    Vector3 rel = Rotate(Inverse(parent->Rotation()), world - parent->Position());
    SetLocalPosition(Unscale(rel, parent->LossyScale()));
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    // World is parent times local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent ? Multiply(Inverse(parent->Rotation()), world) : world);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Unscale(Rotate(Inverse(Rotation()), world - Position()), LossyScale());
}

Matrix4x4 Transform::LocalToWorldMatrix() const { return Matrix4x4::TRS(Position(), Rotation(), LossyScale()); }

} // namespace plaf
