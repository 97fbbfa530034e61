#pragma once
// A fresh store and the engine's display, sound and scale state at their defaults, put back after
// each test; a data folder of its own for the player's files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/data_dir.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace settings_testing {

// What a new process starts with.
inline void DefaultEngineState() {
    engine::QualitySettings::Reset();
    engine::AudioListener::SetVolume(1);
    engine::AudioListener::SetGroupVolume(engine::SoundGroup::Effects, 1);
    engine::AudioListener::SetGroupVolume(engine::SoundGroup::Engine, 1);
    engine::Screen::SetFullScreen(false);
    engine::Screen::SetVSync(true);
    engine::Screen::SetFrameRateCap(0);
    engine::CanvasScaler::SetUserScale(1);
}

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() {
        root = std::filesystem::temp_directory_path() /
               ("railmoor_settings_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // On file, so that commits are counted.
        engine::prefs::Open(StoreFile());
        DefaultEngineState();
        folder = root / "data";
        engine::SetDataDirectoryOverride(folder);
    }
    ~SettingsTest() override {
        engine::prefs::Close();
        engine::SetDataDirectoryOverride({});
        std::filesystem::remove_all(root);
        DefaultEngineState();
    }
    std::filesystem::path StoreFile() const { return root / "prefs.sqlite"; }
    std::filesystem::path root;
    std::filesystem::path folder;  // the data folder of the player's files
};

}  // namespace settings_testing
