// The mission scene played headless: a route won by stopping where it says, lost by a
// derailment or by running through a stop, and a route that cannot start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/free_play/route_board.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/menus/autopilot_taps.h"
#include "game/missions/convoy_spawner.h"
#include "game/missions/mission_autopilot.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_progress.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

using State = MissionController::State;

// Loads the real mission scene and runs it at a fixed 20 frames a second, so that game time
// depends on the number of frames and not on the machine. State held in statics is set before each
// test and put back after it.
class MissionSceneTest : public ::testing::Test {
  protected:
    MissionSceneTest() {
        engine::prefs::OpenInMemory();
        engine::Screen::Report(1920, 1080, 96);
        engine::EventSystem::Reset();
        // A static that would otherwise carry the target scene of an earlier test into this one.
        NuvLoadingScene::nextSceneName.clear();
        RegisterGameScenes();
    }
    ~MissionSceneTest() override {
        engine::EventSystem::Reset();
        engine::Screen::Report(1280, 720, 96);
        // These statics point to objects of the scene. The body of the destructor runs before the
        // runtime member is destroyed, so they are cleared while the objects still exist.
        VortTrainEngine::gameHUD = nullptr;
        VortTrainEngine::instance = nullptr;
    }

    // The scene on route 0 of LS08 until the convoy is handed to the driver.
    MissionController& Start() {
        // The route is stored before the scene loads, because the controller reads it as it
        // starts.
        missions::StoreStartedRoute("LS08", 0);
        engine::SceneManager::LoadScene(kMissionSceneName);
        for (int i = 0; i < 40 && !Controller(); ++i)
            Frames(1);
        EXPECT_NE(Controller(), nullptr);
        // The controller can be found before it has handed over the convoy; two more frames bring
        // it to Driving.
        Frames(2);
        return *Controller();
    }
    static MissionController* Controller() { return engine::FindObjectOfType<MissionController>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(kFrame);
    }
    // Rounds to whole frames: 4.7f / 0.05 comes out just under 94 and would be cut to 93 without
    // the added half.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Until the route is over, at most `seconds` of game time.
    void DriveUntilOver(MissionController& controller, float seconds) {
        // The state is checked before each frame, so the loop ends on the frame that decides the
        // route. Running out of time leaves it at Driving, and the caller's check of the state
        // fails.
        for (int i = 0; i < seconds / kFrame && controller.state() == State::Driving; ++i)
            Frames(1);
    }
    // A panel counts as hidden when it is not found, is inactive itself or has an inactive parent.
    static bool PanelShown(const char* name) {
        engine::GameObject* panel = engine::GameObject::Find(name);
        return panel && panel->activeInHierarchy();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    static constexpr double kFrame = 1.0 / 20;
    engine::Runtime runtime;
};

TEST_F(MissionSceneTest, StoppingAtTheRoutesStationWinsItAndUnlocksTheNext) {
    // Open for the whole test: the last line requires that winning and leaving the scene logged no
    // error.
    engine::LogCapture log;
    MissionController& controller = Start();
    ASSERT_EQ(controller.state(), State::Driving);
    ASSERT_TRUE(controller.route());
    VortTrainEngine* locomotive = controller.Locomotive();
    ASSERT_NE(locomotive, nullptr);
    EXPECT_TRUE(VortTrainEngine::gameHUD && VortTrainEngine::gameHUD->activeInHierarchy())
        << "the driving HUD is the player's";
    // The route's last station is a stop, and its marker must be the one for the route's
    // direction.
    const std::string marker = StopPointName(controller.route()->StationList.back(),
                                             controller.route()->IsInverted ? "BACK" : "GOING");
    EXPECT_TRUE(engine::GameObject::Find("StopPoints/" + marker)->activeSelf()) << marker;

    // The board at the top names the route's next stop, not merely the next station.
    auto* board = engine::FindObjectOfType<RouteBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->station->text, "WINNIPEG");

    // Created only after the checks on the untouched scene, since it starts to drive from then on.
    engine::CreateGameObject("Pilot")->AddComponent<MissionAutopilot>();
    DriveUntilOver(controller, 400);
    ASSERT_EQ(controller.state(), State::Completed);
    EXPECT_TRUE(PanelShown("PanelMissionCompleted"));
    EXPECT_FALSE(PanelShown("PanelMissionFailed"));
    // Winning route 0 unlocks route 1 and also makes it the stored and the started one, so the
    // menu and the next start both move on.
    EXPECT_TRUE(missions::IsRouteUnlocked("LS08", 1));
    EXPECT_EQ(missions::StoredRouteIndex("LS08"), 1);
    EXPECT_EQ(missions::ReadStartedRoute()->index, 1);
    // The preferences began empty in memory, so a key found here could only have been written by
    // the mission.
    for (std::string_view key : {keys::kLastStation, keys::kLastConvoy, keys::kConvoyManager})
        EXPECT_FALSE(engine::prefs::HasKey(key)) << key << ": free play's save is not touched";

    // Five game seconds later the scene leaves for the mission menu through the loading scene.
    Seconds(4.7f);
    EXPECT_EQ(ActiveScene(), kMissionSceneName);
    Seconds(0.6f);
    EXPECT_NE(ActiveScene(), kMissionSceneName);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(MissionSceneTest, ADerailmentLosesTheRouteAndReturnsFiveSecondsLater) {
    MissionController& controller = Start();
    ASSERT_EQ(controller.state(), State::Driving);
    VortTrainEngine* locomotive = controller.Locomotive();
    // Brake from 1 to 0 first, then throttle from 0 to 1, so the locomotive does not pull against
    // its own brake.
    autopilot_taps::DragLever(locomotive->sliderBrake, 1, 0);
    autopilot_taps::DragLever(locomotive->sliderThrottle, 0, 1);
    Seconds(5);
    ASSERT_GT(locomotive->speed, 1);
    // Derails by a direct call, so the test does not depend on finding a curve and a speed that
    // would do it. The check above makes sure the convoy was moving.
    locomotive->DropConvoy(locomotive->gameObject());
    // The controller notices the derailment in its own update, one frame later.
    Frames(1);
    EXPECT_EQ(controller.state(), State::Failed);
    EXPECT_TRUE(PanelShown("PanelMissionFailed"));
    EXPECT_FALSE(missions::IsRouteUnlocked("LS08", 1));
    Seconds(4.7f);
    EXPECT_EQ(ActiveScene(), kMissionSceneName);
    Seconds(0.6f);
    EXPECT_NE(ActiveScene(), kMissionSceneName);
}

TEST_F(MissionSceneTest, RunningThroughTheStopLosesTheRoute) {
    MissionController& controller = Start();
    VortTrainEngine* locomotive = controller.Locomotive();
    autopilot_taps::DragLever(locomotive->sliderBrake, 1, 0);
    // Only part throttle, so that the convoy reaches the stop without derailing on the way; the
    // check on dropped below tells the two ways to lose apart.
    autopilot_taps::DragLever(locomotive->sliderThrottle, 0, 0.6f);
    DriveUntilOver(controller, 600);
    EXPECT_EQ(controller.state(), State::Failed);
    EXPECT_TRUE(PanelShown("PanelMissionFailed"));
    EXPECT_FALSE(locomotive->dropped) << "lost at the stop, not in a curve";
    EXPECT_EQ(missions::StoredRouteIndex("LS08"), 0);
}

TEST_F(MissionSceneTest, ALockedRouteDoesNotStart) {
    engine::LogCapture log;
    // Nothing has been won in the empty preferences, so route 3 is still locked.
    missions::StoreStartedRoute("LS08", 3);
    engine::SceneManager::LoadScene(kMissionSceneName);
    // The controller decides as it starts and leaves within that frame: listen to what it says.
    std::vector<std::string> lines;
    for (int i = 0; i < 40 && lines.empty(); ++i) {
        // Attached between the frame in which the controller appears and the one in which it
        // decides; later its only line would be missed. The test for an empty report avoids
        // setting it twice.
        if (MissionController* controller = Controller(); controller && !controller->report)
            controller->report = [&lines](const std::string& line) { lines.push_back(line); };
        Frames(1);
    }
    // Compares the whole list, so any further line, such as one about a placed convoy, would fail
    // as well.
    EXPECT_EQ(lines, std::vector<std::string>{"mission unavailable LS08 3"}) << "never placed";
    EXPECT_TRUE(log.Contains("route 3 of LS08 is locked"));
    Frames(3);
    EXPECT_NE(ActiveScene(), kMissionSceneName) << "straight back to the menu";
}

}  // namespace
}  // namespace railmoor
