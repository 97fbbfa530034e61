/*
 * Follows the player out of the menu into a mission and through its pause map. One test goes the
 * whole way by taps: depart, drive, pause, quit and arrive back at the menu. The other loads the
 * mission scene directly and checks how the settings screen stacks on top of the pause map. The
 * time scale is the thread through both, since it is 0 while the game is paused and must return to
 * 1 on leaving the pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/nuv_minimap_pause.h"
#include "game/menus/settings_screen.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_progress.h"
#include "mission_menu_fixture.h"
#include "toolkit/pref_keys.h"

namespace mission_menu_testing {
namespace {

constexpr const char* kPause = "GameHUD/Canvas/ButtonPause";
constexpr const char* kQuit = "MissionPauseCanvas/PauseMap/MapPanel/ButtonQuitToMenu";

TEST_F(MissionMenuTest, DepartNowDrivesTheRoutePauseStopsItAndTheMapLeadsBackToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap(Ui("DepartNowButton"));
    MissionController* mission = nullptr;
    // Loading takes a varying number of frames, so this polls up to a limit instead of hanging.
    // The controller is looked up anew each time, as it first appears with the mission scene.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        mission = engine::FindObjectOfType<MissionController>();
        if (mission && mission->state() == MissionController::State::Driving)
            break;
    }
    // Two checks tell a mission that never loaded from one that loaded but never began to drive.
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->state(), MissionController::State::Driving);
    EXPECT_EQ(ActiveScene(), kMissionSceneName);
    Frames(40);

    Tap(kPause);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_NE(NuvMinimapPause::instance, nullptr);
    EXPECT_TRUE(NuvMinimapPause::instance->isPaused);
    // The pin can be compared exactly with the locomotive's place because time stands still.
    const engine::Vector2 pin = NuvMinimapPause::instance->playerPin->anchoredPosition();
    EXPECT_EQ(pin,
              NuvMinimapPause::instance->WorldToMap(mission->Locomotive()->transform().position()));
    // The map marks the route's stops and the stations it passes.
    NuvMinimapPause& map = *NuvMinimapPause::instance;
    const MissionConfig& route = *mission->route();
    // Marks are indexed by station number, not by place in the route. They all begin in the colour
    // for stations off the route, and the route then overwrites its own: stations {3, 4} with
    // stops {true, false} give mark 3 the stop colour and mark 4 the pass colour.
    std::vector<engine::Color> expected(map.stationMarks.size(), map.otherColour);
    for (size_t i = 0; i < route.StationList.size(); ++i)
        expected[static_cast<size_t>(route.StationList[i])] =
            route.StationEnabled[i] ? map.stopColour : map.passColour;
    for (size_t station = 0; station < map.stationMarks.size(); ++station) {
        ASSERT_NE(map.stationMarks[station], nullptr) << station;
        EXPECT_EQ(map.stationMarks[station]->color, expected[station]) << station;
    }
    Frames(30);
    EXPECT_EQ(mission->state(), MissionController::State::Driving) << "nothing runs while paused";

    Tap(kQuit);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Waits for both the scene and its controller, as the loading scene comes in between.
    for (int i = 0; i < 400 && !(ActiveScene() == kMissionMenuSceneName && Controller()); ++i)
        Frames(1);
    ASSERT_EQ(ActiveScene(), kMissionMenuSceneName);
    // Two frames let the menu start and fill the planner before its title is read.
    Frames(2);
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #1 of 10") << "quitting unlocks nothing";
    // The key must not exist at all, which is stricter than reading 0.
    EXPECT_FALSE(engine::prefs::HasKey(keys::MissionUnlockedKey("LS08", 1)));
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::main_menu);
}

// Settings lie over the pause map and the pause map over the game, so the back key has to take
// them off one layer at a time.
TEST_F(MissionMenuTest, ThePauseMapOpensTheSettingsScreenAndTheBackKeyClosesItFirst) {
    constexpr const char* kGear = "MissionPauseCanvas/PauseMap/MapPanel/ButtonSettings";
    constexpr const char* kSettings = "SettingsCanvas/SettingsScreen/SettingsPanel/";
    engine::Input::LoadDefaultAxes();  // the back key is the "Back" axis's
    // Does what depart-now would have done: the route must be stored before the mission scene
    // loads, because the scene is opened here without the menu.
    missions::StoreStartedRoute("LS08", 0);
    engine::SceneManager::LoadScene(kMissionSceneName);
    for (int i = 0; i < 60 && !engine::FindObjectOfType<MissionController>(); ++i)
        Frames(1);
    Frames(5);
    Tap(kPause);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Looks the screen up on each call and counts a missing one as closed.
    const auto settingsOpen = [] {
        auto* screen = engine::FindObjectOfType<SettingsScreen>();
        return screen && screen->isOpen();
    };
    // One frame down and one frame up make a complete press, so that a second call counts as a new
    // one.
    const auto back = [this] {
        engine::Input::SetKey("escape", true);
        Frames(1);
        engine::Input::SetKey("escape", false);
        Frames(1);
    };
    EXPECT_FALSE(settingsOpen());

    Tap(kGear);
    Frames(1);
    ASSERT_TRUE(settingsOpen());
    Tap(std::string(kSettings) + "SettingsPage/Setting1/Previous");  // master volume
    // The preference holds a percentage and the listener a fraction: one step down stores 90 and
    // sets 0.9.
    EXPECT_EQ(engine::prefs::GetInt(keys::kSettingMasterVolume), 90);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.9f);
    // The listener's volume is global, so it is set back to full by hand.
    engine::AudioListener::SetVolume(1);
    // The full-screen key works here too, with the game paused, and the switch follows it.
    const std::string fullScreenRow = std::string(kSettings) + "SettingsPage/Setting4/Value";
    // The first press switches full screen on and the second off. Each time the screen, the
    // preference and the text in the row must agree.
    for (const bool full : {true, false}) {
        engine::Input::SetKey("f11", true);
        Frames(1);
        engine::Input::SetKey("f11", false);
        Frames(1);
        EXPECT_EQ(engine::Screen::fullScreen(), full);
        EXPECT_EQ(engine::prefs::GetInt(keys::kSettingFullScreen), full ? 1 : 0);
        EXPECT_EQ(engine::GameObject::Find(fullScreenRow)->GetComponent<engine::Text>()->text,
                  full ? "ON" : "OFF");
    }
    Tap(std::string(kSettings) + "ButtonClose");
    EXPECT_FALSE(settingsOpen());
    EXPECT_TRUE(Shown(kQuit)) << "the pause map is still up";

    // The back key closes the screen first and leaves the game paused; the next one resumes.
    Tap(kGear);
    Frames(1);
    ASSERT_TRUE(settingsOpen());
    back();
    EXPECT_FALSE(settingsOpen());
    // Had the same press also reached the pause map, time would be running again here.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown(kQuit));
    back();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(kQuit));
}

}  // namespace
}  // namespace mission_menu_testing
