/*
 * Fills an autopilot session from the command line and runs it, headless or with its frames drawn
 * offscreen. The session gets a frame function to call; an empty one stands for a headless run.
 * The exit code is the session's own, whether or not a picture came out.
 */
#include "app/autopilot_mode.h"

#include <filesystem>
#include <functional>
#include <iostream>

#include "content/free_play/autopilot_session.h"
#include "content/free_play/heavy_convoy.h"
#include "content/missions/mission_autopilot_session.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/drawn_window.h"
#include "engine/platform/game_loop.h"
#include "engine/render/screen_capture.h"

namespace railmoor::app {

namespace {

// Runs `run` headless, or with --screenshot drawn offscreen, frame --frames written (the last
// frame when the run ends before it).
int RunMaybeDrawn(engine::Runtime& runtime, const Options& options,
                  const std::function<int(std::function<void()> frame)>& run) {
    if (!options.screenshot)
        return run({});
    engine::DrawnWindow view(runtime, {options.width, options.height, true, true});
    if (!view.ready()) {
        engine::log::Error("No picture of the drive: no usable OpenGL context");
        return run({});
    }
    const std::filesystem::path path = *options.screenshot;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    int frame = 0;
    int code = run([&] {
        // Counting starts at 1 and -1 never matches, so without --frames no picture is asked for
        // here. The request comes before the frame is run, so --frames 3 captures the third frame.
        if (++frame == options.frames.value_or(-1))
            engine::ScreenCapture::CaptureScreenshot(path.string());
        engine::RunLoop(runtime, &view.window(), 1, engine::Pacing::FixedSteps);
    });
    // The old file was removed above, so a file found here is this run's own. If the drive ended
    // before frame --frames, or no frame was named, one more frame is run and captured.
    if (!std::filesystem::exists(path)) {
        engine::ScreenCapture::CaptureScreenshot(path.string());
        engine::RunLoop(runtime, &view.window(), 1, engine::Pacing::FixedSteps);
    }
    return code;
}

int RunMissionAutopilotMode(engine::Runtime& runtime, const Options& options) {
    railmoor::MissionAutopilotSession session;
    session.routes = *options.autopilot;
    session.train = *options.mission;
    session.camera = options.camera.value_or(-1);
    return RunMaybeDrawn(runtime, options, [&](std::function<void()> frame) {
        session.frame = std::move(frame);
        return RunMissionAutopilot(runtime, session, std::cout);
    });
}

}  // namespace

int RunAutopilotMode(engine::Runtime& runtime, const Options& options) {
    // A mission run takes only the route count, the train and the camera; the other options read
    // below belong to free play.
    if (options.mission)
        return RunMissionAutopilotMode(runtime, options);
    railmoor::AutopilotSession session;
    session.legs = *options.autopilot;
    session.train = options.train.value_or("");
    session.trade = options.trade;
    session.reckless = options.reckless;
    session.camera = options.camera.value_or(-1);
    session.orbit = options.orbit;
    session.watchVideo = options.watchVideo;
    session.switchTrains = options.switchTrains;
    session.adsResult = options.adsResult;
    // The wagons go on before the drive, and to the same train name the session will use, empty
    // when --train was not given.
    if (options.heavy)
        std::cout << Describe(railmoor::CoupleHeavyConvoy(session.train)) << std::endl;
    return RunMaybeDrawn(runtime, options, [&](std::function<void()> frame) {
        session.frame = std::move(frame);
        return RunAutopilot(runtime, session, std::cout);
    });
}

}  // namespace railmoor::app
