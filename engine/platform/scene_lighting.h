#pragma once
// The frame's sun, ambient light, fog and sky as the shaders take them: linear colours scaled
// by intensity, and fog and sky settings read from RenderSettings.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::gl {

class Shader;

struct SceneLighting {
    Vector3 sunDirection{0, -1, 0};  // the way the light travels
    Vector3 sunColor;                // zero without a sun
    bool sunShadows = false;
    Vector3 ambientSky, ambientGround;
    int fogMode = 0;  // 0 off, 1 linear, 2 exponential, 3 squared
    Vector3 fogColor;
    Vector3 fogParams;  // start, end, density
    Vector3 skyTop, skyHorizon, skyBottom;
    float sunCosine = 2;  // of the disc's angular radius; 2 draws none
    // The sun's disc in the sky: the sun light's way and colour unless the sky dome sets them.
    Vector3 discDirection{0, -1, 0};
    Vector3 discColor;
    Vector3 moonDirection{0, 1, 0};  // the way its light travels
    Vector3 moonColor;               // zero hides the moon
    float moonCosine = 2;
    float stars = 0;
    float clouds = 0;
    Vector3 cloudLit, cloudShade;
    Vector2 cloudDrift;
    float exposure = 1.25f;

    static SceneLighting Gather();
    // Sets the exposure and fog uniforms that the lit, particle and sky programs share.
    void ApplyCommon(Shader& shader) const;
};

// An authored colour in linear light, times `scale`.
Vector3 Linear(const Color& color, float scale = 1);

}  // namespace engine::gl
