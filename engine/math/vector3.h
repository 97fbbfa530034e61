/*
 * Does three-component arithmetic by value, with no state beyond the components. Cross, Dot and
 * SqrMagnitude carry the geometry: Angle uses the first two, Project divides by a squared length,
 * and ProjectOnPlane subtracts what Project returns. Normalized, Project and MoveTowards test for
 * short or zero input before they divide. SmoothDamp also writes to an argument, the velocity,
 * which the caller must keep from one step to the next.
 */
#pragma once
// A 3D vector in world metres: left-handed, x right, y up, z forward.
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 zero, one, up, down, forward, back, right, left;

    // 0 is x, 1 is y and whatever else is passed picks z, so a caller must keep the index in range
    // itself.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    // Within `tolerance` of each other as points.
    bool ApproxEquals(const Vector3& o, float tolerance = 1e-5f) const {
        return (*this - o).SqrMagnitude() <= tolerance * tolerance;
    }
    static bool ApproxEquals(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
        return a.ApproxEquals(b, tolerance);
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        // Quaternion code compares the result with zero exactly to detect a missing direction, so
        // the fallback must stay exactly zero.
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Cross(right, up) = forward: the usual formula, read in a left-handed frame.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // (1, 0, 0) and (0, 1, 0) give z = 1 * 1 - 0 * 0 = 1. Swapping the arguments flips the
        // sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        // Sine and cosine both carry the product of the two lengths, which cancels in atan2, so
        // neither vector has to be unit. The result also stays accurate near 0 and 180, where an
        // arc cosine loses digits.
        return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // The part of v along onNormal; zero for a zero normal.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sqr = onNormal.SqrMagnitude();
        // Dividing by the squared length means onNormal need not be unit: v (3, 4, 0) on (2, 0, 0)
        // gives 6 / 4 = 1.5, so (3, 0, 0).
        return sqr < Mathf::Epsilon ? Vector3{} : onNormal * (Dot(v, onNormal) / sqr);
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        // A zero normal projects to zero, so v comes back unchanged.
        return v - Project(v, planeNormal);
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sqr = v.SqrMagnitude();
        // The square root is taken just for a vector that is too long, which also rules out
        // dividing by zero: (3, 4, 0) cut to 2 is scaled by 2 / 5.
        return sqr > maxLength * maxLength ? v * (maxLength / std::sqrt(sqr)) : v;
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // t is not limited, so 1.5 goes half the distance again beyond b.
        return a + (b - a) * t;
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps at most maxDistanceDelta towards target without overshooting it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta) {
        Vector3 to = target - current;
        float distance = to.Magnitude();
        // Returning target itself makes arrival exact, so callers can test for it with ==.
        if (distance <= maxDistanceDelta || distance == 0.0f)
            return target;
        return current + to * (maxDistanceDelta / distance);
    }
    // Mathf::SmoothDamp for points: the spring acts along the line to target.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};

}  // namespace engine
