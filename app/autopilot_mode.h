#pragma once
// The game driven by the autopilot: headless and as fast as the machine goes, or, with
// --screenshot, drawn offscreen so that the picture of frame --frames (else of the last frame)
// can be written. Returns the process's exit code.
#include "app/options.h"

namespace engine {
class Runtime;
}

namespace railmoor::app {

int RunAutopilotMode(engine::Runtime& runtime, const Options& options);

}  // namespace railmoor::app
