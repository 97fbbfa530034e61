#pragma once
// A trigger volume round a city's region: the locomotive entering it on the road decides the
// weather there by the region's climate: sun in the desert; sun, light or heavy rain in the
// forest; sun, light or heavy snow in snow country.
#include "engine/core/component.h"
#include "game/data/weather_names.h"

namespace railmoor {

class WeatherController;

class CitiesTrigger : public engine::Component {
  public:
    CityAnbient cityAnbient = CityAnbient::desert;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsFixedUpdate() const override { return false; }
};

// The weather a region's climate gives, `roll` picking among its three: 0 sun, 1 light and 2
// heavy rain (snow in snow country); the desert is always sunny.
WeatherType WeatherForRegion(CityAnbient climate, int roll);

}  // namespace railmoor
