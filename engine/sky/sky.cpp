/*
 * Moves the clock, the weather and the cloud drift on each frame, then turns them into one look
 * that Apply writes to the shared render settings and the sun light. Waking applies a look too,
 * before the first Update. Apply overwrites its settings every time, so a change made to them
 * elsewhere lasts until the next call.
 */
#include "engine/sky/sky.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/sky/sky_look.h"

namespace engine {
namespace {

std::optional<float>& StartHourOverride() {
    static std::optional<float> hour;
    return hour;
}

// One tile of the cloud texture spans this many metres of sky.
constexpr float kCloudTileMetres = 2400;

}  // namespace

void Sky::OverrideStartHour(std::optional<float> hour) {
    StartHourOverride() = hour;
}

void Sky::Awake() {
    // The override is read only on waking, so it has to be set before that; it holds for later
    // skies until cleared.
    if (StartHourOverride())
        cycle.SetHour(*StartHourOverride());
    weather.Settle();
    Apply();
}

void Sky::Update() {
    float dt = Time::deltaTime();
    cycle.Advance(dt);
    weather.Advance(dt);
    // Counted in cloud tiles: at a windSpeed of 24, one second adds 24 / 2400 = 0.01.
    drift_ = std::fmod(drift_ + dt * windSpeed / kCloudTileMetres, 1.0f);
    Apply();
}

void Sky::Apply() {
    const SkyLook look = ComputeSkyLook(cycle.hour(), weather);
    RenderSettings& s = RenderSettings::current();
    s.skyTopColor = look.skyTop;
    s.skyHorizonColor = look.skyHorizon;
    s.skyBottomColor = look.skyBottom;
    s.ambientLight = look.ambient;
    s.fog = true;
    s.fogMode = FogMode::Linear;
    s.fogColor = look.fogColor;
    s.fogStartDistance = look.fogStart;
    s.fogEndDistance = look.fogEnd;

    SkyDome& dome = s.dome;
    dome.enabled = true;
    dome.sunTowards = look.sunTowards;
    // When the light comes from elsewhere than the sun, its colour is not the sun's, so white is
    // used.
    dome.sunColor = look.lightTowards == look.sunTowards ? look.lightColor : Color::white;
    dome.sunVisibility = look.sunVisibility;
    dome.moonTowards = look.moonTowards;
    dome.moonVisibility = look.moonVisibility;
    dome.stars = look.stars;
    dome.clouds = look.clouds;
    dome.cloudLit = look.cloudLit;
    dome.cloudShade = look.cloudShade;
    dome.cloudDrift = {drift_, drift_ * 0.37f};

    if (Light* light = Light::sun()) {
        // lightTowards points at the source, while the light shines away from it, hence the minus.
        light->transform().SetRotation(Quaternion::LookRotation(-look.lightTowards));
        light->color = look.lightColor;
        light->intensity = look.lightIntensity;
    }
}

}  // namespace engine
