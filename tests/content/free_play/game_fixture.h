#pragma once
// The whole game on a fresh saved game, headless: the start scene, the loading scene and the
// free-play scene, as the app runs them, on a 1920 x 1080 screen unless a test reports another.
#include <gtest/gtest.h>

#include <string>

#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_status.h"
#include "game/menus/button_train.h"
#include "game/menus/menu_controller.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/nuv_tools.h"

namespace free_play_testing {

using namespace railmoor;

class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        engine::prefs::OpenInMemory();
        engine::QualitySettings::Reset();
        engine::Screen::Report(1920, 1080, 96);
        engine::EventSystem::Reset();
        NuvLoadingScene::nextSceneName.clear();
        NuvTools::oldTimeScale = 1;
        MenuController::gameStatus = GameStatus::main_menu;
        ButtonTrain::indexSelected = 0;
        RegisterGameScenes();
    }
    ~GameTest() override {
        engine::EventSystem::Reset();
        engine::Screen::Report(1280, 720, 96);
        VortTrainEngine::gameHUD = nullptr;
        VortTrainEngine::instance = nullptr;
    }

    // From the start scene until the free-play scene has spawned the convoy and faded in.
    void StartGame() {
        engine::SceneManager::LoadScene(kStartSceneIndex);
        for (int i = 0; i < 400 && !Playing(); ++i) {
            runtime.Frame(kFrame);
            visitedLoading |= ActiveScene() == kLoadingSceneName;
        }
        // The fade: 0.2 s and 25 frames.
        for (int i = 0; i < 40; ++i)
            runtime.Frame(kFrame);
    }
    bool Playing() const {
        auto* controller = engine::FindObjectOfType<MenuController>();
        return ActiveScene() == kFreePlaySceneName && controller && controller->Locomotive();
    }
    // Presses and releases over the middle of the object, as a finger; fails the test when
    // something else on screen would take the press.
    static void Tap(engine::GameObject& target) {
        const engine::Vector2 at = engine::RectTransform::Of(target).ScreenBounds().center();
        engine::GameObject* top = engine::EventSystem::RaycastTop(at);
        bool reachable = false;
        for (const engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
            reachable |= &t->gameObject() == &target;
        EXPECT_TRUE(reachable) << target.name() << " is covered by "
                               << (top ? top->name() : std::string("nothing"));
        engine::EventSystem::PointerDown(kTapFinger, at);
        engine::EventSystem::PointerUp(kTapFinger, at);
    }
    static void Tap(const std::string& path) { Tap(Object(path)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(kFrame);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    static constexpr double kFrame = 1.0 / 30;
    static constexpr int kTapFinger = 7;
    engine::Runtime runtime;
    bool visitedLoading = false;
};

}  // namespace free_play_testing
