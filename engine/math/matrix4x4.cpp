/*
 * Builds and applies the transforms that take points from object space through world and view
 * space to clip space. TRS places objects, LookAt reuses it through Rotate to make the view
 * matrix, and Perspective or Ortho supplies the projection. Since vectors are columns, the chain
 * multiplies as projection * view * model. MultiplyPoint finishes it with the divide by w that a
 * perspective matrix needs.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 v = MultiplyPoint3x4(p);
    // The bottom row gives w. It is 1 for matrices from TRS, LookAt and Ortho, but the view depth
    // for Perspective, so there a point at z = 0 has no finite result.
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return v / w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    // Each column is where the matrix sends one unit axis. Scaling the rotated axis equals scaling
    // first, because rotation is linear. A zero scale component makes a zero column, and Inverse
    // then returns the zero matrix.
    Vector3 columns[3] = {rotation * Vector3::right * scale.x, rotation * Vector3::up * scale.y,
                          rotation * Vector3::forward * scale.z};
    Matrix4x4 out = identity;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r)
            out(r, c) = columns[c][r];
    }
    out(0, 3) = position.x;
    out(1, 3) = position.y;
    out(2, 3) = position.z;
    return out;
}

// Adjugate over determinant, with the 2x2 minors of the top two and bottom two rows shared.
Matrix4x4 Matrix4x4::Inverse() const {
    const Matrix4x4& a = *this;
    // The s values come from rows 0 and 1, the c values from rows 2 and 3. In the determinant each
    // s meets the c of the two columns it leaves out: s0 uses columns 0 and 1, c5 columns 2 and 3.
    float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // An exact test: a nearly singular matrix passes and gives very large entries.
    if (det == 0.0f)
        return Matrix4x4{};
    float k = 1.0f / det;
    Matrix4x4 out;
    out(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
    out(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
    out(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
    out(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
    out(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
    out(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
    out(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
    out(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
    out(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
    out(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
    out(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
    out(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
    out(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
    out(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
    out(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
    out(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
    return out;
}

// Clip w is the view depth z, so the divide gives -1 at zNear and +1 at zFar.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // The angle is the full vertical one: 90 degrees gives f = 1, and aspect then narrows only x.
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zFar - zNear;
    Matrix4x4 out;
    out(0, 0) = f / aspect;
    out(1, 1) = f;
    out(2, 2) = (zFar + zNear) / depth;
    // With zNear 1 and zFar 3 the row is 2z - 3: depth 1 gives -1 / 1 = -1, and depth 3 gives 3 /
    // 3 = 1.
    out(2, 3) = -2.0f * zFar * zNear / depth;
    out(3, 2) = 1.0f;
    return out;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 out = identity;
    // Each axis is scaled and shifted onto -1..1: left 0 and right 4 give 0.5x - 1. Opposite
    // limits must differ, or the division is by zero.
    out(0, 0) = 2.0f / (right - left);
    out(1, 1) = 2.0f / (top - bottom);
    out(2, 2) = 2.0f / (zFar - zNear);
    out(0, 3) = -(right + left) / (right - left);
    out(1, 3) = -(top + bottom) / (top - bottom);
    out(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return out;
}

// The inverse of the camera's own pose, built from the same look rotation objects use.
Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    Quaternion to_view = Quaternion::Inverse(Quaternion::LookRotation(target - eye, up));
    Matrix4x4 out = Rotate(to_view);
    // The eye must land on the origin, and the translation applies after the rotation, so the
    // offset is the rotated eye negated, not -eye itself.
    Vector3 t = -(to_view * eye);
    out(0, 3) = t.x;
    out(1, 3) = t.y;
    out(2, 3) = t.z;
    return out;
}

}  // namespace engine
