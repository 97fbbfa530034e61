#pragma once
// A loading scene at build index 1 with its progress text, bar and version line, a main scene at
// build index 2 built in three steps, another scene by name, and a device whose memory,
// processors and screen each test chooses.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/render/system_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/nuv_tools.h"

namespace railmoor::testing {

struct Device {
    int processors = 4;
    int systemMegabytes = 4096;
    int graphicsMegabytes = 0;
    int width = 1920;
    int height = 1080;
};

class LoadingSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::prefs::OpenInMemory();
        engine::QualitySettings::Reset();
        RegisterNuvToolsTemplate();
        NuvLoadingScene::nextSceneName.clear();
        NuvLoadingScene::showFeaturedGame = false;
        UseDevice({});
        engine::SceneManager::Register("LoadingScene", 1, [](engine::Scene& scene) {
            engine::GameObject* root = scene.CreateObject("Loading");
            auto* loading = root->AddComponent<NuvLoadingScene>();
            loading->percentage =
                scene.CreateObject("Percentage", &root->transform())->AddComponent<engine::Text>();
            loading->imageBar =
                scene.CreateObject("Bar", &root->transform())->AddComponent<engine::Image>();
            loading->versionText =
                scene.CreateObject("Version", &root->transform())->AddComponent<engine::Text>();
            loading->featuredGame =
                scene.CreateObject("Featured", &root->transform())->AddComponent<engine::Image>();
        });
        auto step = [](engine::Scene& scene) { scene.CreateObject("Main part"); };
        engine::SceneManager::Register("Main", 2, {step, step, step});
        engine::SceneManager::Register("Other", 3, [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::SystemInfo::Override({});
        engine::Screen::Report(1280, 720, 96);
        engine::QualitySettings::Reset();
    }

    static void UseDevice(const Device& d) {
        engine::SystemInfo::Override({d.systemMegabytes, d.graphicsMegabytes, d.processors});
        engine::Screen::Report(d.width, d.height, 96);
    }

    // Loads the loading scene and lets it wake and start.
    NuvLoadingScene& EnterLoadingScene() {
        engine::SceneManager::LoadScene("LoadingScene");
        runtime.Frame(kFrame);
        runtime.Frame(kFrame);
        return *engine::FindObjectOfType<NuvLoadingScene>();
    }
    // Frames until the active scene is another than the loading scene (at most `limit`).
    std::string RunUntilLoaded(int limit = 100) {
        for (int i = 0; i < limit && ActiveScene() == "LoadingScene"; ++i)
            runtime.Frame(kFrame);
        return ActiveScene();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    static constexpr double kFrame = 0.05;
    engine::Runtime runtime;
};

}  // namespace railmoor::testing
