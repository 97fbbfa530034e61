#pragma once
// The three ways the game runs. Each returns the process's exit code.
#include "app/options.h"

namespace engine {
class Runtime;
}

namespace railmoor::app {

// No window and no graphics: --frames N fixed steps as fast as they go, else real time until
// the game quits.
int RunHeadless(engine::Runtime& runtime, const Options& options);
// Offscreen at --size, --frames fixed steps (default 120), the last one written as a PNG.
int RunScreenshot(engine::Runtime& runtime, const Options& options);
// A window at --size, in real time with sound, until it is closed (or --frames are done).
int RunWindowed(engine::Runtime& runtime, const Options& options);

}  // namespace railmoor::app
