#pragma once
// A rotation as a unit quaternion. Left-handed frame, x right, y up, z forward: positive yaw
// turns +z towards +x, positive pitch turns the nose (+z) down, positive roll turns +x towards +y.
// Euler angles are degrees, applied roll (z) first, then pitch (x), then yaw (y).
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion identity;

    constexpr bool operator==(const Quaternion&) const = default;

    // The same rotation within `maxDegrees` (q and -q are the same rotation).
    bool ApproxEquals(const Quaternion& o, float maxDegrees = 1e-3f) const {
        return Angle(*this, o) <= maxDegrees;
    }
    static bool ApproxEquals(const Quaternion& a, const Quaternion& b, float maxDegrees = 1e-3f) {
        return a.ApproxEquals(b, maxDegrees);
    }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // Angles that rebuild this rotation through Euler, each in [0, 360). Straight up or down
    // (pitch 270 or 90) the yaw takes all the turn and the roll reads 0.
    Vector3 EulerAngles() const;
    // The pitch (x) and yaw (y) of EulerAngles(), to the bit, without working out the roll.
    Vector2 PitchYaw() const;
    // The roll (z) of EulerAngles() to float precision, from one arc tangent: how far the right
    // axis is raised against the up axis. 0 straight up or down.
    float Roll() const;

    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Forward axis along `forward`, up axis as near `up` as it can be; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // The shortest turn that carries direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static constexpr Quaternion Inverse(const Quaternion& q) {
        float n = Dot(q, q);
        return n > 0.0f ? Quaternion{-q.x / n, -q.y / n, -q.z / n, q.w / n} : identity;
    }
    // Unit length; identity for a zero quaternion.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Interpolations take the short way round; the clamped forms keep t in [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnits(Normalize(a), Normalize(b), t);
    }
    // SlerpUnclamped of two rotations already normalised by Normalize, for callers that keep
    // them: the same result without normalising them again.
    static Quaternion SlerpUnits(const Quaternion& from, const Quaternion& to, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegrees, stopping at to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// Applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q v q^-1 for a unit q).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 axis{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(axis, t);
}

}  // namespace engine
