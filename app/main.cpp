// The railmoor executable: reads the command line, opens the saved game and the log in the data
// folder, loads the start scene (or the one asked for) and runs the game headless, offscreen for
// a screenshot, in a window, or with the autopilot driving.
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/audio_out.h"
#include "app/autopilot_mode.h"
#include "app/options.h"
#include "app/packaged_world_check.h"
#include "app/quit_signals.h"
#include "app/ready_exit.h"
#include "app/run_modes.h"
#include "app/run_sky.h"
#include "app/save_points.h"
#include "app/store_refusal.h"
#include "content/free_play/menu_preview.h"
#include "content/preview_scene.h"
#include "content/start/game_scenes.h"
#include "content/test_scene.h"
#include "engine/core/data_dir.h"
#include "engine/core/game_random.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "game/menus/key_bindings.h"
#include "game/menus/settings_options.h"
#include "toolkit/nuv_loading_scene.h"

int main(int argc, char** argv) {
    using namespace railmoor::app;
    const auto started = std::chrono::steady_clock::now();
    ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "railmoor: " << parsed.error << "\n\n" << Usage();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "Railmoor " << railmoor::NuvLoadingScene::VersionText() << "\n";
        return 0;
    }
    if (options.dataDir)
        engine::SetDataDirectoryOverride(*options.dataDir);
    // Opening the store creates the data folder, which the log file goes into.
    const engine::StoreStatus store = engine::prefs::Open(engine::StoreFilePath());
    engine::log::SetFile(engine::LogFilePath());
    if (RefusesStore(store))
        return 1;
    railmoor::LoadKeyMapping();
    SetRunSky(options);
    if (options.seed)
        engine::SeedGameRandom(*options.seed);

    int code = 0;
    {
        engine::Runtime runtime;
        // The player's settings first, so that --quality overrides the stored level for this run.
        railmoor::ApplyStoredSettings();
        // A level other than the automatic one makes the loading scene keep it.
        if (options.quality)
            engine::QualitySettings::SetQualityLevel(*options.quality, true);
        SavePoints saves(runtime);
        QuitSignals signals(runtime);
        std::optional<ReadyExit> readyExit;
        if (options.untilReady)
            readyExit.emplace(runtime, started);
        std::optional<AudioOut> audioOut;
        if (options.audioOut)
            audioOut.emplace(runtime, *options.audioOut);
        railmoor::RegisterGameScenes();
        railmoor::RegisterTestScene();
        railmoor::RegisterPreviewScenes();
        std::string first = options.scene.value_or(std::string(railmoor::kStartSceneName));
        if (!engine::SceneManager::IsRegistered(first)) {
            std::cerr << "railmoor: no scene named '" << first << "'\n";
            code = 2;
        } else if (!PackagedWorldReadable(first)) {
            code = 1;
        } else {
            if (options.menu)
                railmoor::OpenMenuAtStart(runtime, *options.menu);
            engine::SceneManager::LoadScene(first);
            if (options.autopilot)
                code = RunAutopilotMode(runtime, options);
            else if (options.headless)
                code = RunHeadless(runtime, options);
            else if (options.screenshot)
                code = RunScreenshot(runtime, options);
            else
                code = RunWindowed(runtime, options);
        }
    }
    engine::prefs::Close();
    engine::log::SetFile({});
    return code;
}
