/*
 * Does two-component arithmetic by value: the compound operators assign the result of the plain
 * ones, and length, distance and the tolerance test all rest on SqrMagnitude. Lerp clamps t before
 * handing over to LerpUnclamped. Normalized and MoveTowards check the length before they divide by
 * it, so a zero vector gives no NaN there.
 */
#pragma once
// A 2D vector: screen and UI positions, sizes, map coordinates.
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    static const Vector2 zero, one, up, down, left, right;

    // Index 0 is x; whatever else is passed picks y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact, component by component: 0 equals -0, and a NaN component makes a vector unequal even
    // to itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Within `tolerance` of each other as points.
    bool ApproxEquals(const Vector2& o, float tolerance = 1e-5f) const {
        // Comparing squares saves the square root; a distance equal to the tolerance still counts
        // as close.
        return (*this - o).SqrMagnitude() <= tolerance * tolerance;
    }
    static bool ApproxEquals(const Vector2& a, const Vector2& b, float tolerance = 1e-5f) {
        return a.ApproxEquals(b, tolerance);
    }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        float m = Magnitude();
        // The cut also keeps the division away from zero: (3, 4) has length 5 and gives (0.6,
        // 0.8).
        return m > 1e-5f ? *this / m : Vector2{};
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps at most maxDistanceDelta towards target without overshooting it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta) {
        Vector2 to = target - current;
        float distance = to.Magnitude();
        // The zero test matters for a negative step, which the first test lets through and which
        // would then divide by zero. From (0, 0) to (3, 4) with a step of 2 the factor is 2 / 5,
        // giving (1.2, 1.6).
        if (distance <= maxDistanceDelta || distance == 0.0f)
            return target;
        return current + to * (maxDistanceDelta / distance);
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

}  // namespace engine
