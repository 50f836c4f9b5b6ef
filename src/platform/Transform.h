// The placement of a scene object: local position, rotation and scale, with the world
// values derived through the parents. Each world value (position, rotation, scale) is kept
// once worked out and worked out again only after a local value it depends on changed, here or
// above (or the object moved to another parent).
#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "platform/Matrix4x4.h"

namespace plaf {

class GameObject;

// Rotation helpers on unit quaternions (inline: every world position goes through them).
inline Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Quaternion Inverse(const Quaternion& q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n <= 0) return {};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    Quaternion p{v.x, v.y, v.z, 0};
    Quaternion r = Multiply(Multiply(q, p), Inverse(q));
    return {r.x, r.y, r.z};
}
// The rotation that turns the forward axis (0, 0, 1) onto `forward` and keeps the up axis as
// near to `up` as it can; identity for a zero `forward`. Looking straight along `up` turns
// about the x axis alone.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
// The rotation of Euler angles in degrees: about z, then about x, then about y.
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
// The Euler angles (degrees, each in [0, 360)) that Euler turns back into `q`.
Vector3 EulerAngles(const Quaternion& q);
// Spherical interpolation of unit rotations along the shorter arc, `t` limited to 0..1.
Quaternion Slerp(Quaternion a, const Quaternion& b, float t);
// A turn of `degrees` about `axis` (identity for a zero axis).
Quaternion AngleAxis(float degrees, const Vector3& axis);

class Transform {
public:
    explicit Transform(GameObject& owner) : mOwner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return mOwner; }
    // The parent's transform, or null for a root object.
    Transform* Parent() const;

    const Vector3& LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(const Vector3& p) {
        mLocalPosition = p;
        Changed(kPosition, kPosition);
    }
    const Quaternion& LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& q) {
        mLocalRotation = q;
        Changed(kRotation, kRotation | kPosition);
    }
    const Vector3& LocalScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& s) {
        mLocalScale = s;
        Changed(kScale, kScale | kPosition);
    }

    Vector3 Position() const {
        if (mStale & kPosition) UpdatePosition();
        return mWorldPosition;
    }
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const {
        if (mStale & kRotation) UpdateRotation();
        return mWorldRotation;
    }
    void SetRotation(const Quaternion& world);
    // The product of the scales down from the root (ignores skew from rotated parents).
    Vector3 LossyScale() const {
        if (mStale & kScale) UpdateScale();
        return mWorldScale;
    }
    // A world position in this object's own space.
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 LocalEulerAngles() const { return EulerAngles(mLocalRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    // World from local space, and its inverse.
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    // The world direction of the local forward axis (0, 0, 1).
    Vector3 Forward() const { return Rotate(Rotation(), {0, 0, 1}); }
    // The world direction of the local up axis (0, 1, 0).
    Vector3 Up() const { return Rotate(Rotation(), {0, 1, 0}); }

private:
    friend class GameObject;  // tells it when the object moved to another parent

    // The world values that are stale. A stale position has only stale positions below it; a
    // stale rotation (or scale) has stale rotations (scales) and positions below it, since
    // working out any of those below first works out the values above.
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kAll = 7 };

    void UpdatePosition() const;
    void UpdateRotation() const;
    void UpdateScale() const;
    // A change of this transform's `own` world values, and of the values `below` of every
    // transform below it. The walk stops where those are stale already.
    void Changed(uint8_t own, uint8_t below);
    void MarkStale(uint8_t values);

    GameObject& mOwner;
    Vector3 mLocalPosition{};
    Quaternion mLocalRotation{};
    Vector3 mLocalScale{1, 1, 1};
    mutable Vector3 mWorldPosition{};
    mutable Quaternion mWorldRotation{};
    mutable Vector3 mWorldScale{1, 1, 1};
    mutable uint8_t mStale = kAll;
};

} // namespace plaf
