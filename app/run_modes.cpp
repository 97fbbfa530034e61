#include "app/run_modes.h"

#include <filesystem>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/audio_mixer.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/input_sdl.h"
#include "engine/platform/renderer.h"
#include "engine/platform/ui_layer.h"
#include "engine/platform/url_opener_sdl.h"
#include "engine/platform/window.h"
#include "engine/render/screen_capture.h"

namespace railmoor::app {
namespace {

constexpr int kScreenshotFrames = 120;

std::unique_ptr<engine::Window> OpenWindow(const Options& options, bool offscreen) {
    engine::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.offscreen = offscreen;
    return engine::Window::Create(w);
}

}  // namespace

int RunHeadless(engine::Runtime& runtime, const Options& options) {
    int frames = options.frames.value_or(0);
    engine::RunLoop(runtime, nullptr, frames,
                    frames > 0 ? engine::Pacing::FixedSteps : engine::Pacing::RealTime);
    return 0;
}

int RunScreenshot(engine::Runtime& runtime, const Options& options) {
    const std::filesystem::path path = *options.screenshot;
    int frames = options.frames.value_or(kScreenshotFrames);
    auto window = OpenWindow(options, true);
    engine::Renderer renderer;
    if (!window || !renderer.Initialize()) {
        // Still a clean run of the game, only without pictures.
        engine::log::Error("Screenshot not written: no usable OpenGL context; running " +
                           std::to_string(frames) + " frames without graphics");
        engine::RunLoop(runtime, nullptr, frames, engine::Pacing::FixedSteps);
        return 1;
    }
    renderer.Attach(runtime);
    engine::platform::UiLayer ui(*window);
    if (frames > 1)
        engine::RunLoop(runtime, window.get(), frames - 1, engine::Pacing::FixedSteps);
    std::error_code ec;
    std::filesystem::remove(path, ec);  // an old file must not pass for this run's picture
    engine::ScreenCapture::CaptureScreenshot(path.string());
    engine::RunLoop(runtime, window.get(), 1, engine::Pacing::FixedSteps);
    renderer.Detach();
    return std::filesystem::exists(path) ? 0 : 1;
}

int RunWindowed(engine::Runtime& runtime, const Options& options) {
    auto window = OpenWindow(options, false);
    engine::Renderer renderer;
    if (!window || !renderer.Initialize()) {
        engine::log::Error("Cannot show the game without an OpenGL context; try --headless");
        return 1;
    }
    renderer.Attach(runtime);
    engine::platform::UiLayer ui(*window);
    engine::platform::InputBridge input;
    // Store pages and the feedback mail open in the player's own browser and mail program.
    engine::platform::InstallUrlOpener();
    engine::platform::AudioMixer mixer;
    if (mixer.Open())
        engine::AudioBackend::Install(&mixer);
    int sync = runtime.AddFrameHook([&mixer] {
        if (mixer.open())
            mixer.Sync();
    });
    engine::RunLoop(runtime, window.get(), options.frames.value_or(0), engine::Pacing::RealTime);
    runtime.RemoveFrameHook(sync);
    if (engine::AudioBackend::Installed() == &mixer)
        engine::AudioBackend::Install(nullptr);
    renderer.Detach();
    return 0;
}

}  // namespace railmoor::app
