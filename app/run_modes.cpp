/*
 * Runs the game's frame loop in one of three ways and returns the exit code. Headless has no
 * window, the screenshot mode draws into an offscreen one and captures its last frame, and the
 * windowed mode adds input, links and a sound device. The windowed mode takes its sound hook and
 * mixer off again before the mixer is destroyed.
 */
#include "app/run_modes.h"

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/audio_mixer.h"
#include "engine/platform/drawn_window.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/input_sdl.h"
#include "engine/platform/url_opener_sdl.h"
#include "engine/render/screen_capture.h"

namespace railmoor::app {
namespace {

constexpr int kScreenshotFrames = 120;

engine::DrawnWindowOptions ViewOf(const Options& options, bool offscreen) {
    return {options.width, options.height, offscreen, true};
}

}  // namespace

int RunHeadless(engine::Runtime& runtime, const Options& options) {
    int frames = options.frames.value_or(0);
    // The parser refuses a count below 1, so 0 means that none was given. A counted run uses fixed
    // steps; an open one keeps to real time.
    engine::RunLoop(runtime, nullptr, frames,
                    frames > 0 ? engine::Pacing::FixedSteps : engine::Pacing::RealTime);
    return 0;
}

int RunScreenshot(engine::Runtime& runtime, const Options& options) {
    const std::filesystem::path path = *options.screenshot;
    int frames = options.frames.value_or(kScreenshotFrames);
    engine::DrawnWindow view(runtime, ViewOf(options, true));
    if (!view.ready()) {
        // Still a clean run of the game, only without pictures.
        engine::log::Error("Screenshot not written: no usable OpenGL context; running " +
                           std::to_string(frames) + " frames without graphics");
        engine::RunLoop(runtime, nullptr, frames, engine::Pacing::FixedSteps);
        return 1;
    }
    // The last frame is kept back for the capture below: 120 frames run as 119 and 1. With
    // --frames 1 this call is skipped, as 0 is what the other modes pass when no count was given.
    if (frames > 1)
        engine::RunLoop(runtime, &view.window(), frames - 1, engine::Pacing::FixedSteps);
    std::error_code ec;
    std::filesystem::remove(path, ec);  // an old file must not pass for this run's picture
    engine::ScreenCapture::CaptureScreenshot(path.string());
    engine::RunLoop(runtime, &view.window(), 1, engine::Pacing::FixedSteps);
    return std::filesystem::exists(path) ? 0 : 1;
}

int RunWindowed(engine::Runtime& runtime, const Options& options) {
    engine::DrawnWindow view(runtime, ViewOf(options, false));
    if (!view.ready()) {
        engine::log::Error("Cannot show the game without an OpenGL context; try --headless");
        return 1;
    }
    engine::platform::InputBridge input;
    // Store pages and the feedback mail open in the player's own browser and mail program.
    engine::platform::InstallUrlOpener();
    engine::platform::AudioMixer mixer;
    if (mixer.Open())
        engine::AudioBackend::Install(&mixer);
    // The hook holds a reference to the local mixer, so it has to be removed before this function
    // returns. When no device opened, the run goes on without sound.
    int sync = runtime.AddFrameHook([&mixer] {
        if (mixer.open())
            mixer.Sync();
    });
    engine::RunLoop(runtime, &view.window(), options.frames.value_or(0), engine::Pacing::RealTime);
    runtime.RemoveFrameHook(sync);
    // Cleared only while this mixer is the installed one, so a backend put in its place stays.
    if (engine::AudioBackend::Installed() == &mixer)
        engine::AudioBackend::Install(nullptr);
    return 0;
}

}  // namespace railmoor::app
