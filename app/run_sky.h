#pragma once
// The day and weather a run starts in, from --hour and --weather.
#include "app/options.h"

namespace railmoor::app {

void SetRunSky(const Options& options);

}  // namespace railmoor::app
