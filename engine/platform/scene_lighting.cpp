/*
 * Turns the scene's sun, render settings and sky dome into one plain struct of shader-ready
 * values. Gather builds it once per frame for all cameras, and ApplyCommon hands the shared part
 * to a program, which must be in use.
 */
#include "engine/platform/scene_lighting.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/platform/gl_shader.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace engine::gl {

Vector3 Linear(const Color& c, float scale) {
    // A fractional power of a negative number is not a number, so negatives become 0. A channel of
    // 0.5 comes out near 0.218 before scaling.
    auto channel = [scale](float v) { return std::pow(v > 0 ? v : 0, 2.2f) * scale; };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

SceneLighting SceneLighting::Gather() {
    const RenderSettings& settings = RenderSettings::current();
    SceneLighting l;
    if (const Light* sun = Light::sun()) {
        l.sunDirection = sun->transform().forward();
        l.sunColor = Linear(sun->color, sun->intensity);
        l.sunShadows = sun->shadows;
        if (settings.sunDiscSize > 0)
            l.sunCosine = std::cos(settings.sunDiscSize * Mathf::Deg2Rad);
    }
    // The sky lights surfaces that face up, the ground (darker, tinted by it) those facing down.
    l.ambientSky = Linear(settings.ambientLight);
    l.ambientGround = Vector3::Scale(l.ambientSky, Linear(settings.skyBottomColor)) * 1.5f;
    if (settings.fog) {
        // Shifted by one so that 0 can mean no fog; the setting's value 0 becomes mode 1.
        l.fogMode = 1 + static_cast<int>(settings.fogMode);
        l.fogColor = Linear(settings.fogColor);
        l.fogParams = {settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity};
    }
    l.skyTop = Linear(settings.skyTopColor);
    l.skyHorizon = Linear(settings.skyHorizonColor);
    l.skyBottom = Linear(settings.skyBottomColor);
    // The dome may replace these below without changing the direction or colour of the light on
    // surfaces.
    l.discDirection = l.sunDirection;
    l.discColor = l.sunColor;
    if (const SkyDome& dome = settings.dome; dome.enabled) {
        // The dome points towards the body while the shaders take the way its light travels, hence
        // the minus signs.
        l.discDirection = -dome.sunTowards;
        l.discColor = Linear(dome.sunColor, 1.2f * dome.sunVisibility);
        l.moonDirection = -dome.moonTowards;
        l.moonColor = Linear({0.9f, 0.92f, 1, 1}, dome.moonVisibility);
        l.moonCosine = std::cos(dome.moonDiscSize * Mathf::Deg2Rad);
        l.stars = dome.stars;
        l.clouds = dome.clouds;
        l.cloudLit = Linear(dome.cloudLit);
        l.cloudShade = Linear(dome.cloudShade);
        l.cloudDrift = dome.cloudDrift;
    }
    return l;
}

void SceneLighting::ApplyCommon(Shader& shader) const {
    shader.Set("u_exposure", exposure);
    shader.Set("u_fogMode", fogMode);
    shader.Set("u_fogColor", fogColor);
    shader.Set("u_fogParams", fogParams);
}

}  // namespace engine::gl
