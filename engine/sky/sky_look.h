#pragma once
// What the sky looks like at an hour in a weather: its colours, the light it gives the scene,
// the discs, stars and clouds and the fog. A pure function of its inputs, so the sky can be
// tested without drawing it.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

class SkyWeather;

struct SkyLook {
    Vector3 sunTowards;  // from the ground towards the sun
    Vector3 moonTowards;
    Color skyTop, skyHorizon, skyBottom;
    Color ambient;
    // The scene's one directional light: the sun by day, the moon by night.
    Vector3 lightTowards;
    Color lightColor;
    float lightIntensity = 0;
    float sunVisibility = 0;   // 0 to 1: below the horizon or behind cloud
    float moonVisibility = 0;  // 0 to 1: by day or behind cloud
    float stars = 0;           // 0 to 1
    float clouds = 0;          // share of the sky they hide, 0 to 1
    Color cloudLit, cloudShade;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;  // metres, linear fog
};

SkyLook ComputeSkyLook(float hour, const SkyWeather& weather);

}  // namespace engine
