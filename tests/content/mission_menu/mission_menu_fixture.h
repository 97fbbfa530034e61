#pragma once
// The mission menu as the game opens it: through the loading scene, on a fresh saved game.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/cameras/menu_camera.h"
#include "game/menus/main_menu_controller.h"
#include "game/missions/train_config.h"
#include "tests/content/free_play/game_fixture.h"

namespace mission_menu_testing {

using namespace railmoor;

inline constexpr const char* kUi = "MissionMenuCanvas/MenuUI/";

class MissionMenuTest : public free_play_testing::GameTest {
  protected:
    // On a store file, so the tests see what reaches the disk and how often.
    MissionMenuTest() {
        MainMenuController::gameStatus = GameStatus::main_menu;
        std::filesystem::remove_all(folder);
        engine::prefs::Open(folder / "prefs.sqlite");
    }
    ~MissionMenuTest() override {
        engine::prefs::OpenInMemory();
        std::filesystem::remove_all(folder);
    }

    // Into the menu from a cold start of the app, as free play's MISSIONS button does, until
    // the menu has started (`beforeStart` runs between its wake-up and its start).
    void OpenMenu(const std::function<void(MainMenuController&)>& beforeStart = {}) {
        NuvTools::LoadScene(std::string(kMissionMenuSceneName));
        runtime.Frame(kFrame);  // the menu on screen before, if any, goes
        for (int i = 0; i < 400 && !Controller(); ++i) {
            runtime.Frame(kFrame);
            visitedLoading |= ActiveScene() == kLoadingSceneName;
        }
        ASSERT_NE(Controller(), nullptr) << ActiveScene();
        if (beforeStart)
            beforeStart(*Controller());
        Frames(2);
    }
    static MainMenuController* Controller() {
        return engine::FindObjectOfType<MainMenuController>();
    }
    static std::string Ui(const std::string& path) { return kUi + path; }
    static std::string PlannerTitle() { return Controller()->travelPlanner->text; }
    static TrainConfig& Train(const std::string& key) {
        return *Object(Ui("TrainStrip/TrainScroll/Viewport/TrainScrollContent/" + key))
                    .GetComponent<TrainConfig>();
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("railmoor-mission-menu-" + std::to_string(::getpid()));

    static bool Shown(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
};

}  // namespace mission_menu_testing
