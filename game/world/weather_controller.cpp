/*
 * Switches the weather by swapping a tagged effect object and setting the sky's clouds.
 * CreateWeather removes the old effect, hangs a new one on the main camera unless the type is sun,
 * then sets the clouds even when no effect could be made. Start does this with the type held in a
 * process-wide setting, which OverrideStartWeather has to fill before Start runs.
 */
#include "game/world/weather_controller.h"

#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "engine/sky/sky.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

std::optional<WeatherType>& StartWeather() {
    // Built on first use, so the setting can be made before a controller exists.
    static std::optional<WeatherType> type;
    return type;
}

bool CoinToss() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>{0, 1}(generator) == 1;
}

engine::CloudCover CloudsFor(WeatherType type) {
    switch (type) {
        case WeatherType::sun:
            return CoinToss() ? engine::CloudCover::Scattered : engine::CloudCover::None;
        case WeatherType::lightRain:
        case WeatherType::lightSnow:
            return engine::CloudCover::Broken;
        case WeatherType::heavyRain:
        case WeatherType::heavySnow:
            return engine::CloudCover::Overcast;
    }
    return engine::CloudCover::None;
}

// Where a new effect is made: at the locomotive, else (no convoy yet) at the camera.
engine::Vector3 EffectOrigin(const engine::Camera& camera) {
    if (auto* locomotive = engine::FindObjectOfType<VortTrainEngine>())
        return locomotive->transform().position();
    return camera.transform().position();
}

}  // namespace

void WeatherController::OverrideStartWeather(std::optional<WeatherType> type) {
    StartWeather() = type;
}

void WeatherController::Start() {
    if (!StartWeather())
        return;
    CreateWeather(*StartWeather());
    // A run that starts in the rain starts under its clouds, not with them coming in.
    if (auto* sky = engine::FindObjectOfType<engine::Sky>()) {
        // Has to follow CreateWeather, which sets the clouds to settle on.
        sky->weather.Settle();
        sky->Apply();
    }
}

void WeatherController::CreateWeather(WeatherType type) {
    weatherType = type;
    // Runs before the new effect gets its tag, or that one would be found and destroyed too.
    for (engine::GameObject* old : engine::GameObject::FindGameObjectsWithTag(kWeatherTag))
        engine::Destroy(old);
    if (type != WeatherType::sun) {
        engine::Camera* camera = engine::Camera::main();
        // Sun has no template, so the index is one less than the type; the enum's order has to
        // match the array's.
        const std::string& path = weatherTemplates[static_cast<size_t>(type) - 1];
        if (!camera) {
            engine::log::Error("WeatherController: no camera to hang the weather on");
        } else if (engine::GameObject* effect = engine::Templates::Instantiate(
                       path, EffectOrigin(*camera), engine::Quaternion::Euler(310, 160, 220))) {
            effect->SetTag(std::string(kWeatherTag));
            effect->transform().SetParent(&camera->transform(), true);
            // Added after parenting, the 25 units run along the camera's own y axis rather than
            // the world's.
            effect->transform().SetLocalPosition(effect->transform().localPosition() +
                                                 engine::Vector3{0, 25, 0});
        }
    }
    if (auto* sky = engine::FindObjectOfType<engine::Sky>()) {
        sky->weather.SetCloudCover(CloudsFor(type));
        sky->weather.SetAtmosphere(engine::Atmosphere::Clear);
    }
}

}  // namespace railmoor
