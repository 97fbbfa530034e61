/*
 * Polls events, runs one runtime frame and presents it, until a quit is requested or the frame
 * count is reached.
 */
#include "engine/platform/game_loop.h"

#include "engine/core/runtime.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"

namespace engine {

int RunLoop(Runtime& runtime, Window* window, int frames, Pacing pacing) {
    FramePacer pacer;
    int done = 0;
    while (!runtime.quitRequested() && (frames <= 0 || done < frames)) {
        if (window)
            window->PollEvents(runtime);
        int fps = Application::targetFrameRate();
        double dt = pacing == Pacing::FixedSteps ? 1.0 / (fps > 0 ? fps : 60) : pacer.Tick(fps);
        runtime.Frame(dt);
        ++done;
        if (window)
            window->Present();
        if (pacing == Pacing::RealTime) {
            // A cap applies even with vsync on. Without a cap, a window with vsync adds no sleep
            // here, and a run without a window sleeps to the target rate.
            if (const int cap = Screen::frameRateCap(); cap > 0)
                pacer.WaitForNextFrame(cap);
            else if (!(window && window->vsync()))
                pacer.WaitForNextFrame(fps);
        }
    }
    return done;
}

}  // namespace engine
