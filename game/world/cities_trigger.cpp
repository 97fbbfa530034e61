#include "game/world/cities_trigger.h"

#include <random>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/menus/menu_controller.h"
#include "game/world/weather_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

int RollOfThree() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>{0, 2}(generator);
}

}  // namespace

WeatherType WeatherForRegion(CityAnbient climate, int roll) {
    if (climate == CityAnbient::desert || roll < 1 || roll > 2)
        return WeatherType::sun;
    // Snow country has its showers as snow.
    if (climate == CityAnbient::snow)
        return roll == 1 ? WeatherType::lightSnow : WeatherType::heavySnow;
    return roll == 1 ? WeatherType::lightRain : WeatherType::heavyRain;
}

void CitiesTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != names::kLocomotiveTag ||
        MenuController::gameStatus != GameStatus::game_play)
        return;
    // Looked up at each entry: the controller belongs to the scene, the trigger to its region.
    if (auto* weather = engine::FindObjectOfType<WeatherController>())
        weather->CreateWeather(WeatherForRegion(cityAnbient, RollOfThree()));
}

}  // namespace railmoor
