/*
 * Arithmetic treats all four channels alike, alpha included, and clamps nothing, so results can
 * leave 0..1. Only Lerp limits its input, and it then hands over to LerpUnclamped, which is built
 * from the operators.
 */
#pragma once
// A linear RGBA colour with float channels, normally 0..1.
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Color is still incomplete here, so the constants are only declared; their values follow the
    // struct.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, clear;

    // 8-bit channels (0..255) to 0..1.
    static constexpr Color FromRgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                     std::uint8_t a8 = 255) {
        // Dividing by 255 rather than 256 makes 255 come out as exactly 1.
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Channel by channel: tinting.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        // White to black at t = 0.25: the difference is -1 per colour channel and 0 in alpha,
        // giving 0.75 grey, still opaque.
        return from + (to - from) * t;
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
};

constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
// Black underneath, so a Lerp towards it darkens the colour as well as fading alpha.
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace engine
