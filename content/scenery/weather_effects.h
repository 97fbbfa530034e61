#pragma once
// The weather effects the weather controller hangs on the camera: light and heavy rain, light
// and heavy snow, in the order of its template list.
#include <array>
#include <string>

namespace railmoor::scenery {

const std::array<std::string, 4>& WeatherEffectPaths();
void RegisterWeatherEffectTemplates();

}  // namespace railmoor::scenery
