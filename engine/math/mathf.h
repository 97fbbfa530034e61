#pragma once
// Scalar helpers shared by the vector, rotation and colour types. Angles are degrees.
#include <cfloat>
#include <cmath>
#include <concepts>
#include <limits>

namespace engine::Mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = kPi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / kPi;
// The smallest positive float: "anything above zero".
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Relative tolerance for large values, an absolute floor of a few float steps near zero.
inline bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, FLT_EPSILON * 8.0f);
}

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
// Whole numbers keep their type; any mix with a float takes the float form above.
template <std::integral T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where `value` lies between a and b, as 0..1; 0 when a and b coincide.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}
// Halves go to the even neighbour.
inline float Round(float f) {
    return std::nearbyint(f);
}
inline int FloorToInt(float f) {
    return static_cast<int>(Floor(f));
}
inline int CeilToInt(float f) {
    return static_cast<int>(Ceil(f));
}
inline int RoundToInt(float f) {
    return static_cast<int>(Round(f));
}

// Wraps t into [0, length].
inline float Repeat(float t, float length) {
    // Already in range, as angles mostly are: the quotient floors to 0, so skip the division.
    // Adding +0 turns -0 into +0, as the full form does.
    if (t >= 0.0f && t < length)
        return t + 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Goes 0 -> length -> 0 as t runs over each 2 * length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed turn from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
// Lerp that turns the short way round and does not wrap the result.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

// Hermite ease-in-out between from and to.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

// Critically damped spring towards target that reaches it in roughly `smoothTime` seconds,
// moving no faster than maxSpeed; `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace engine::Mathf
