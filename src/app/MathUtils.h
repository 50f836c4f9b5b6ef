// Direction math in the horizontal (XZ) plane.
#pragma once

#include "platform/Math.h"

struct vector3f {
    float x = 0, y = 0, z = 0;

    vector3f() = default;
    vector3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    vector3f(const plaf::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator plaf::Vector3() const { return {x, y, z}; }

    // True when the vector has a horizontal part (x or z non-zero).
    bool Has2DAngle() const { return x != 0.0f || z != 0.0f; }
    // Rotates by `radians` in the XZ plane, from +X toward +Z; y is kept.
    void rotateXZBy(float radians);

    friend bool operator==(const vector3f&, const vector3f&) = default;
};

class MathUtils {
public:
    // The signed angle in radians (-pi..pi) that turns direction `a` onto direction `b` in the
    // XZ plane, in the sense of vector3f::rotateXZBy; 0 when either has no horizontal part.
    static float Calc2DIncludedAngle(const vector3f& a, const vector3f& b);
    static float Dot(const plaf::Vector3& a, const plaf::Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static plaf::Vector3 Cross(const plaf::Vector3& a, const plaf::Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // `v` scaled to length 1; zero stays zero.
    static plaf::Vector3 Normalized(const plaf::Vector3& v) {
        const float length = v.Magnitude();
        return length > 0 ? v * (1.0f / length) : plaf::Vector3{};
    }
};
