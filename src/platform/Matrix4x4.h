// A 4 x 4 matrix of the engine (row-major storage, column vectors: p' = M p), for the
// placement matrices of transforms and the matrix properties of materials.
#pragma once

#include "platform/Math.h"

namespace plaf {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    // Translation x rotation x scale.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // The inverse; the identity for a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A direction (w = 0): turned and scaled, not moved.
    Vector3 MultiplyVector(const Vector3& v) const;
    bool IsIdentity() const { return *this == Matrix4x4{}; }
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

} // namespace plaf
