#pragma once
// Where the sun's shadow map looks: an orthographic view along the sun that holds the part of
// the camera's view nearer than `distance`. Fitted around a sphere, so it does not change size
// as the camera turns, and moved in whole texels, so shadow edges do not crawl as it moves.
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

struct SunShadowView {
    Matrix4x4 viewProjection;  // world to the map's clip space
    float texelSize = 0;       // metres one texel covers
};

// `sunDirection` is the way the light travels. Casters up to `reach` metres towards the sun
// beyond the sphere still throw shadows into it.
SunShadowView FitSunShadow(const Camera& camera, float distance, const Vector3& sunDirection,
                           int resolution, float reach = 300);

}  // namespace engine
