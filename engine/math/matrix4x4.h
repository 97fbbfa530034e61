#pragma once
// A 4x4 float matrix for the renderer, column-major (element row r, column c at m[c * 4 + r]) so
// it can be handed to the graphics API as it is. Vectors are columns: M * v.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 identity;

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    // Applies b first, then a.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 out;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += a(r, k) * b(k, c);
                out(r, c) = sum;
            }
        }
        return out;
    }

    // A point through the full matrix, divided by w (so projections work too).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A point through an affine matrix: no division.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return MultiplyVector(p) + Vector3{m[12], m[13], m[14]};
    }
    // A direction: rotation and scale only.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    static Matrix4x4 Translate(const Vector3& t) {
        return TRS(t, Quaternion::identity, Vector3::one);
    }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }
    static Matrix4x4 Scale(const Vector3& s) { return TRS(Vector3::zero, Quaternion::identity, s); }
    // Scale first, then rotation, then translation: an object's local-to-world matrix.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    // The all-zero matrix when this one cannot be inverted.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.Inverse(); }
    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 out;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r)
                out(r, c) = (*this)(c, r);
        }
        return out;
    }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& a) { return a.Transpose(); }

    // View space is left-handed, looking down +z; clip space is OpenGL's, depth -1 at `zNear`
    // and +1 at `zFar`.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // World to view for a camera at eye looking at target, its up as near `up` as possible.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

}  // namespace engine
