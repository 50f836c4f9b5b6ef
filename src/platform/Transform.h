// The placement of a scene object: local position, rotation and scale, with the world
// values derived through the parents. The world values are kept once worked out and worked
// out again only after this transform or one above it changed (or the object moved to another
// parent).
#pragma once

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
        Changed();
    }
    const Quaternion& LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& q) {
        mLocalRotation = q;
        Changed();
    }
    const Vector3& LocalScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& s) {
        mLocalScale = s;
        Changed();
    }

    Vector3 Position() const { return World().position; }
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& world);
    // The product of the scales down from the root (ignores skew from rotated parents).
    Vector3 LossyScale() const { return World().scale; }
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

    struct WorldValues {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1, 1, 1};
    };

    // The world values, worked out first when they are stale.
    const WorldValues& World() const {
        if (mWorldStale) UpdateWorld();
        return mWorld;
    }
    void UpdateWorld() const;
    // Marks the world values of this transform and of every one below it stale. A stale
    // transform has only stale ones below it, so the walk stops at the first stale one.
    void Changed();

    GameObject& mOwner;
    Vector3 mLocalPosition{};
    Quaternion mLocalRotation{};
    Vector3 mLocalScale{1, 1, 1};
    mutable WorldValues mWorld;
    mutable bool mWorldStale = true;
};

} // namespace plaf
