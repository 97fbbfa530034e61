#include "content/free_play/free_play_world.h"
#include "content/scenery/weather_effects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "game/world/cities_trigger.h"
#include "game/world/weather_controller.h"

namespace railmoor {
namespace {

// Round each station, wide enough to be entered well before its platform and to leave the
// line between two cities to the weather of the last.
constexpr float kCityRegionRadius = 420;

}  // namespace

void BuildWeather(engine::Scene& scene, const FreePlayWorld& world) {
    auto* controller = scene.CreateObject("WeatherController")->AddComponent<WeatherController>();
    controller->weatherTemplates = scenery::WeatherEffectPaths();
    engine::Transform& regions = scene.CreateObject("CityRegions")->transform();
    for (const RailwayStation& s : world.world.layout.stations) {
        engine::GameObject* volume = engine::CreateGameObject("CitiesTrigger", &regions);
        volume->transform().SetPosition(world.line.PointAt(s.zoneStart + s.zoneLength / 2));
        auto* sphere = volume->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = kCityRegionRadius;
        volume->AddComponent<CitiesTrigger>()->cityAnbient = s.region;
    }
}

}  // namespace railmoor
