#include "engine/sky/sky_look.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/sky/day_cycle.h"
#include "engine/sky/sky_weather.h"

namespace engine {
namespace {

float Ramp(float from, float to, float x) {
    float t = Mathf::Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The clear sky by the sun's height (the sine of its elevation): deep night, twilight, the
// sun on the horizon, morning, full day.
struct SkyKey {
    float height;
    Color top, horizon, ambient;
};
constexpr std::array<SkyKey, 5> kClearSky{{
    {-0.30f, {0.012f, 0.018f, 0.05f, 1}, {0.035f, 0.05f, 0.1f, 1}, {0.11f, 0.13f, 0.21f, 1}},
    {-0.10f, {0.07f, 0.09f, 0.22f, 1}, {0.3f, 0.22f, 0.3f, 1}, {0.21f, 0.21f, 0.29f, 1}},
    {0.02f, {0.2f, 0.28f, 0.52f, 1}, {0.96f, 0.58f, 0.34f, 1}, {0.34f, 0.3f, 0.34f, 1}},
    {0.25f, {0.22f, 0.4f, 0.74f, 1}, {0.8f, 0.78f, 0.76f, 1}, {0.42f, 0.44f, 0.5f, 1}},
    {0.55f, {0.24f, 0.44f, 0.78f, 1}, {0.76f, 0.83f, 0.9f, 1}, {0.44f, 0.48f, 0.56f, 1}},
}};

SkyKey ClearSkyAt(float height) {
    if (height <= kClearSky.front().height)
        return kClearSky.front();
    for (size_t i = 1; i < kClearSky.size(); ++i) {
        const SkyKey& a = kClearSky[i - 1];
        const SkyKey& b = kClearSky[i];
        if (height <= b.height) {
            float t = (height - a.height) / (b.height - a.height);
            return {height, Color::Lerp(a.top, b.top, t), Color::Lerp(a.horizon, b.horizon, t),
                    Color::Lerp(a.ambient, b.ambient, t)};
        }
    }
    return kClearSky.back();
}

Color Grey(const Color& c, float amount) {
    float luma = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return Color::Lerp(c, Color{luma, luma, luma * 1.04f, 1}, amount);
}

Color Scaled(const Color& c, float scale) {
    return {c.r * scale, c.g * scale, c.b * scale, c.a};
}

// Atmospheres beside the clear one: how each tints the horizon and how near its fog closes in.
struct AtmosphereLook {
    Color tint;
    float fogEnd;
    float darkening;  // of the light, 0 none
};
constexpr std::array<AtmosphereLook, SkyWeather::kAtmospheres> kAtmospheres{{
    {{0, 0, 0, 0}, 2400, 0},                 // clear: the sky's own horizon
    {{0.34f, 0.36f, 0.4f, 1}, 900, 0.55f},   // storm
    {{0.78f, 0.64f, 0.46f, 1}, 650, 0.25f},  // dust
    {{0.74f, 0.76f, 0.78f, 1}, 260, 0.35f},  // fog
}};

}  // namespace

SkyLook ComputeSkyLook(float hour, const SkyWeather& weather) {
    SkyLook look;
    look.sunTowards = SunTowards(hour);
    look.moonTowards = MoonTowards(hour);
    const float sun = look.sunTowards.y;
    const float clouds = weather.clouds();
    const SkyKey clear = ClearSkyAt(sun);

    // Clouds grey the sky and dim it a little; the day's brightness still shows through.
    float grey = clouds * clouds;
    float dim = 1 - 0.35f * grey;
    look.skyTop = Scaled(Grey(clear.top, grey * 0.9f), dim);
    look.skyHorizon = Scaled(Grey(clear.horizon, grey * 0.8f), dim);
    look.ambient = Scaled(Grey(clear.ambient, grey * 0.5f), 1 - 0.45f * grey);

    // Sunlight warms and fades as the sun nears the horizon; moonlight takes over below it.
    float day = Ramp(-0.04f, 0.2f, sun);
    float night = Ramp(-0.06f, -0.22f, sun);
    Color sunColor = Color::Lerp({1, 0.55f, 0.3f, 1}, {1, 0.95f, 0.86f, 1}, Ramp(0, 0.4f, sun));
    float cloudShadow = 1 - 0.9f * grey;
    if (day > 0 || night <= 0) {
        look.lightTowards = look.sunTowards;
        look.lightColor = sunColor;
        look.lightIntensity = 1.2f * day * cloudShadow;
    } else {
        look.lightTowards = look.moonTowards;
        look.lightColor = {0.62f, 0.7f, 0.95f, 1};
        look.lightIntensity = 0.22f * night * Ramp(0, 0.3f, look.moonTowards.y) * cloudShadow;
    }
    look.sunVisibility = Ramp(-0.03f, 0.01f, sun) * (1 - Ramp(0.55f, 0.85f, clouds));
    look.moonVisibility =
        night * Ramp(-0.02f, 0.05f, look.moonTowards.y) * (1 - Ramp(0.55f, 0.85f, clouds));
    look.stars = night * (1 - Ramp(0.1f, 0.7f, clouds));

    look.clouds = clouds;
    // Lit from above by day, rosy at the ends of the day, barely seen at night.
    Color litDay = Color::Lerp({1, 0.98f, 0.96f, 1}, {0.62f, 0.64f, 0.68f, 1}, grey);
    Color litLow = {1, 0.72f, 0.56f, 1};
    Color lit = Color::Lerp(litLow, litDay, Ramp(0.02f, 0.3f, sun));
    look.cloudLit = Color::Lerp({0.09f, 0.1f, 0.14f, 1}, lit, Ramp(-0.15f, 0.05f, sun));
    look.cloudShade = Scaled(Grey(look.cloudLit, 0.6f), 0.62f - 0.2f * grey);

    // Fog: each atmosphere's share of the tint and of the fog distance.
    Color fog = look.skyHorizon;
    float fogEnd = 0, darkening = 0;
    for (size_t i = 0; i < kAtmospheres.size(); ++i) {
        float w = weather.weight(static_cast<Atmosphere>(i));
        const AtmosphereLook& a = kAtmospheres[i];
        if (i > 0)
            fog = Color::Lerp(fog, Scaled(a.tint, 0.15f + 0.85f * Ramp(-0.2f, 0.2f, sun)), w);
        fogEnd += w * a.fogEnd;
        darkening += w * a.darkening;
    }
    // Rain clouds bring the far land closer too.
    fogEnd *= 1 - 0.45f * grey;
    look.fogColor = fog;
    look.fogEnd = fogEnd;
    look.fogStart = std::min(250.0f, fogEnd * 0.1f);
    look.skyHorizon = Color::Lerp(look.skyHorizon, fog, 1 - weather.weight(Atmosphere::Clear));
    look.lightIntensity *= 1 - darkening;
    look.ambient = Scaled(look.ambient, 1 - 0.5f * darkening);
    look.skyBottom = Scaled(Color::Lerp(look.skyHorizon, {0.36f, 0.36f, 0.34f, 1}, 0.5f),
                            0.3f + 0.7f * Ramp(-0.25f, 0.1f, sun));
    return look;
}

}  // namespace engine
