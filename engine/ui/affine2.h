#pragma once
// A 2D affine map (rotation, scale, shear and translation) for UI element placement:
// x' = a x + c y + tx, y' = b x + d y + ty.
#include "engine/math/vector2.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(const Vector2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 ApplyVector(const Vector2& v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // False for a map that collapses the plane (a zero scale); `out` is then left alone.
    constexpr bool Invert(Affine2& out) const {
        float det = Determinant();
        if (det == 0)
            return false;
        float inv = 1 / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    static constexpr Affine2 Translation(const Vector2& t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
};

}  // namespace engine
