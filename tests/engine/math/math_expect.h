#pragma once
// Tolerant comparisons for the math tests, written apart from the code they check.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.h"
#include "engine/math/math_ostream.h"

namespace math_test {

inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance = 1e-5f) {
    float dx = actual.x - expected.x, dy = actual.y - expected.y, dz = actual.z - expected.z;
    if (std::fabs(dx) <= tolerance && std::fabs(dy) <= tolerance && std::fabs(dz) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

// Rotations are equal when their unit quaternions match component by component up to sign.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual,
                                               const engine::Quaternion& expected,
                                               float tolerance = 1e-5f) {
    auto unit = [](const engine::Quaternion& q) {
        float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return engine::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n};
    };
    engine::Quaternion a = unit(actual), b = unit(expected);
    float same = std::fmax(std::fmax(std::fabs(a.x - b.x), std::fabs(a.y - b.y)),
                           std::fmax(std::fabs(a.z - b.z), std::fabs(a.w - b.w)));
    float opposite = std::fmax(std::fmax(std::fabs(a.x + b.x), std::fabs(a.y + b.y)),
                               std::fmax(std::fabs(a.z + b.z), std::fabs(a.w + b.w)));
    if (std::fmin(same, opposite) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the rotation " << expected;
}

// Difference of two angles in degrees, ignoring whole turns.
inline float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace math_test
