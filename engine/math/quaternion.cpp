#include "engine/math/quaternion.h"

#include <cmath>

namespace engine {
namespace {

// Double precision keeps the Euler read-back exact enough near straight up and down.
struct QuatD {
    double x, y, z, w;
};

QuatD Multiply(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

QuatD Conjugate(const QuatD& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

// Degrees into [0, 360), also after rounding to float.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    float f = static_cast<float>(degrees);
    return f >= 360.0f ? 0.0f : f;
}

struct Heading {
    QuatD unit;
    double pitch, yaw;
};

// Pitch and yaw come from where the forward axis points. False for a zero quaternion.
bool HeadingOf(const Quaternion& r, Heading& out) {
    double n = double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z + double(r.w) * r.w;
    if (n <= 0.0)
        return false;
    double len = std::sqrt(n);
    QuatD q{r.x / len, r.y / len, r.z / len, r.w / len};
    // Forward axis (third matrix column) and right axis (first column).
    double fx = 2.0 * (q.x * q.z + q.w * q.y);
    double fy = 2.0 * (q.y * q.z - q.w * q.x);
    double fz = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    double rx = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    double rz = 2.0 * (q.x * q.z - q.w * q.y);
    double horizontal = std::sqrt(fx * fx + fz * fz);  // no overflow to guard against
    // Straight up or down the forward axis has no heading: take it from the right axis, so
    // the roll reads 0.
    out = {q, std::atan2(-fy, horizontal),
           horizontal > 1e-6 ? std::atan2(fx, fz) : std::atan2(-rz, rx)};
    return true;
}

// The rotation whose right, up and forward axes are the given orthonormal columns.
Quaternion FromAxes(const Vector3& r, const Vector3& u, const Vector3& f) {
    float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        float s = 2.0f * std::sqrt(trace + 1.0f);
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        float s = 2.0f * std::sqrt(1.0f + r.x - u.y - f.z);
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        float s = 2.0f * std::sqrt(1.0f + u.y - r.x - f.z);
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    float s = 2.0f * std::sqrt(1.0f + f.z - r.x - u.y);
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f,
          hz = z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

// The roll is whatever turn remains once pitch and yaw are undone, so the three always rebuild
// this rotation.
Vector3 Quaternion::EulerAngles() const {
    Heading h;
    if (!HeadingOf(*this, h))
        return Vector3::zero;
    QuatD yaw_pitch = Multiply({0, std::sin(h.yaw / 2), 0, std::cos(h.yaw / 2)},
                               {std::sin(h.pitch / 2), 0, 0, std::cos(h.pitch / 2)});
    QuatD roll_only = Multiply(Conjugate(yaw_pitch), h.unit);
    double roll = 2.0 * std::atan2(roll_only.z, roll_only.w);
    return {WrapDegrees(h.pitch), WrapDegrees(h.yaw), WrapDegrees(roll)};
}

Vector2 Quaternion::PitchYaw() const {
    Heading h;
    if (!HeadingOf(*this, h))
        return Vector2::zero;
    return {WrapDegrees(h.pitch), WrapDegrees(h.yaw)};
}

float Quaternion::Roll() const {
    // Right axis r and up axis u: r.y = sin(roll) cos(pitch), u.y = cos(roll) cos(pitch).
    double n = double(x) * x + double(y) * y + double(z) * z + double(w) * w;
    if (n <= 0.0)
        return 0;
    double right_y = 2.0 * (double(x) * y + double(w) * z) / n;
    double up_y = 1.0 - 2.0 * (double(x) * x + double(z) * z) / n;
    if (right_y * right_y + up_y * up_y <= 1e-12)  // the same cut as the heading's
        return 0;
    return WrapDegrees(std::atan2(right_y, up_y));
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero)
        return identity;
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    Vector3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::zero)
        return identity;
    Vector3 r = Vector3::Cross(up, f);
    // Looking along `up` itself leaves the roll free: take the shortest turn from +z.
    if (r.SqrMagnitude() <= 1e-12f * up.SqrMagnitude() || up == Vector3::zero) {
        return FromToRotation(Vector3::forward, f);
    }
    r = r.Normalized();
    return Normalize(FromAxes(r, Vector3::Cross(f, r), f));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero)
        return identity;
    float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1e-12f)
        return identity;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// The half-angle of the relative turn a^-1 b, from its vector and scalar parts.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    Quaternion d = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(v, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnits(const Quaternion& from, const Quaternion& unit_to, float t) {
    Quaternion to = unit_to;
    float d = Dot(from, to);
    if (d < 0.0f) {
        to = {-to.x, -to.y, -to.z, -to.w};
        d = -d;
    }
    // Nearly equal: the arc is a straight line to float precision.
    if (d > 0.9995f)
        return LerpUnclamped(from, to, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Normalize({from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb,
                      from.w * wa + to.w * wb});
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    auto mix = [&](float p, float q) { return p + (q * sign - p) * t; };
    return Normalize({mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
    float angle = Angle(from, to);
    // Arriving lands exactly on `to`, so callers can test for it.
    if (angle <= maxDegrees)
        return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
