/*
 * Checks in a frame hook whether a departure press would be taken, and when it would, prints the
 * elapsed time and frame count and asks for a quit. A run already quitting prints nothing.
 */
#include "app/ready_exit.h"

#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "game/menus/departure_ready.h"

namespace railmoor::app {

ReadyExit::ReadyExit(engine::Runtime& runtime, std::chrono::steady_clock::time_point started)
    : runtime_(runtime), started_(started) {
    hook_ = runtime.AddFrameHook([this] {
        ++frames_;
        if (runtime_.quitRequested() || !DepartureTakesPresses())
            return;
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started_;
        std::printf("DEPART takes presses %.3f s after the start (frame %d)\n", took.count(),
                    frames_);
        // Flushed here because stdout is buffered when it goes to a pipe or file.
        std::fflush(stdout);
        engine::Application::Quit();
    });
}

ReadyExit::~ReadyExit() {
    runtime_.RemoveFrameHook(hook_);
}

}  // namespace railmoor::app
