/*
 * Hands the hour and weather options to static overrides, so no sky or controller object is
 * needed.
 */
#include "app/run_sky.h"

#include "engine/sky/sky.h"
#include "game/world/weather_controller.h"

namespace railmoor::app {

void SetRunSky(const Options& options) {
    engine::Sky::OverrideStartHour(options.hour);
    WeatherController::OverrideStartWeather(options.weather);
}

}  // namespace railmoor::app
