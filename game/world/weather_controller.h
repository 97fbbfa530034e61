#pragma once
// The weather of the region the locomotive is in: rain or snow falling round the camera, and
// the sky's clouds to match. Reached by the region triggers (`CitiesTrigger`) as they are
// entered, and by the command line's --weather at the start of a run.
#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/data/weather_names.h"

namespace railmoor {

inline constexpr std::string_view kWeatherTag = "Weather";

class WeatherController : public engine::Component {
  public:
    WeatherType weatherType = WeatherType::sun;
    // The effect templates of light rain, heavy rain, light snow and heavy snow, in that order.
    std::array<std::string, 4> weatherTemplates;

    // The weather every controller starts with from now on in this run; nothing leaves the
    // sky as its scene set it.
    static void OverrideStartWeather(std::optional<WeatherType> type);

    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void CreateWeather(WeatherType type);
};

}  // namespace railmoor
