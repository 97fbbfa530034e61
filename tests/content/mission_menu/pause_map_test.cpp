/*
 * Tests the pause map by itself, in the active scene, without a menu or a running mission. The
 * fixture builds the map from the packaged world and adds a bare locomotive for the marker to
 * follow. The tests move that locomotive, pause and resume, or end a route, and then look at the
 * marker, the time scale and the stored route keys. Expected marker places come from the map's own
 * WorldToMap, so they check that the marker follows, not the projection itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/free_play/free_play_world.h"
#include "content/mission_menu/pause_map.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "game/menus/nuv_minimap_pause.h"
#include "mission_menu_fixture.h"
#include "toolkit/pref_keys.h"

namespace mission_menu_testing {
namespace {

constexpr const char* kPanel = "MissionPauseCanvas/PauseMap/MapPanel/";

class PauseMapTest : public MissionMenuTest {
  protected:
    PauseMapTest() {
        world = PackagedFreePlayWorld();
        // The map is handed a plain pointer, so the fixture holds the shared world for as long as
        // the test runs.
        pause = BuildMissionPauseMap(engine::SceneManager::GetActiveScene(), world.get());
        locomotive = Locomotive({100, 0, -300}, 30);
        // One frame lets the new components start and place the marker for the first time.
        Frames(1);
    }
    // Key states are global, so a key left down would still be pressed in the next test.
    ~PauseMapTest() override { engine::Input::SetKey("escape", false); }

    // The engine component makes the object recognisable as a locomotive. It is disabled so that
    // the object moves only when a test moves it.
    static engine::GameObject* Locomotive(const engine::Vector3& at, float yaw) {
        engine::GameObject* object = engine::CreateGameObject("Locomotive");
        object->transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
        object->AddComponent<VortTrainEngine>()->SetEnabled(false);
        return object;
    }
    engine::Vector2 Pin() const { return pause->playerPin->anchoredPosition(); }
    // Brings an angle into the range from 0 up to 360. The inner remainder can be negative, hence
    // the added turn: -120 becomes 240, and 480 becomes 120.
    static float Normalized(float degrees) {
        return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    }

    std::shared_ptr<const FreePlayWorld> world;
    NuvMinimapPause* pause = nullptr;
    engine::GameObject* locomotive = nullptr;
};

TEST_F(PauseMapTest, TheMarkerFollowsTheCurrentLocomotiveOnTheFittedMap) {
    ASSERT_TRUE(world);
    EXPECT_EQ(Pin(), pause->WorldToMap({100, 0, -300}));
    // A yaw of 30 should turn the arrow to -120. Both sides are normalized, since the engine may
    // report the same angle as 240.
    EXPECT_NEAR(Normalized(pause->arrow->transform().localEulerAngles().z), Normalized(-120), 0.1f);
    // Every dot of the line lies inside the map's frame.
    engine::GameObject& content = pause->playerPin->transform().parent()->gameObject();
    const engine::Rect frame = engine::RectTransform::Of(content).rect();
    int dots = 0;
    // A missing layer ends the loop at once with no dots, which the count below then reports.
    for (engine::Transform* layer : {content.transform().Find("Rails/Core")})
        for (int i = 0; layer && i < layer->childCount(); ++i, ++dots) {
            const engine::Vector2 at =
                engine::RectTransform::Of(layer->GetChild(i)->gameObject()).anchoredPosition();
            // Positions are measured from the middle of the frame, so half its width is the limit
            // to either side.
            ASSERT_LE(std::fabs(at.x), frame.width / 2) << i;
            ASSERT_LE(std::fabs(at.y), frame.height / 2) << i;
        }
    EXPECT_GT(dots, 100);

    // A quarter second later the marker has moved with the train.
    locomotive->transform().SetPosition({-400, 0, 200});
    // The marker is refreshed at intervals, not on each frame. At 30 frames a second, nine frames
    // are 0.3 seconds, just over the quarter second.
    Frames(9);
    EXPECT_EQ(Pin(), pause->WorldToMap({-400, 0, 200}));
    // A new convoy (a respawn) is followed; nothing of the old one is kept.
    engine::Destroy(locomotive);
    // The result is not kept: the map has to find the new locomotive without help.
    Locomotive({700, 0, 50}, 0);
    Frames(9);
    EXPECT_EQ(Pin(), pause->WorldToMap({700, 0, 50}));
}

TEST_F(PauseMapTest, PausingStopsTimeAndResumingOrTheBackKeyLetsItRun) {
    engine::Input::LoadDefaultAxes();
    EXPECT_FALSE(pause->pauseMap->activeSelf()) << "hidden until the pause";
    // No frame runs between this move and the pause, so the marker can be right only if pausing
    // places it.
    locomotive->transform().SetPosition({-200, 0, 0});
    pause->gameObject().SendMessage("PauseGame");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(pause->isPaused);
    EXPECT_EQ(Pin(), pause->WorldToMap({-200, 0, 0})) << "placed at once, time is stopped";
    // Frames still run at time scale 0, which is what lets the button be used.
    Frames(2);
    Tap(std::string(kPanel) + "ButtonResume");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(std::string(kPanel) + "ButtonResume"));

    // The back key, held for several frames, pauses once and resumes on the next press.
    for (const float scale : {0.0f, 1.0f}) {
        engine::Input::SetKey("escape", true);
        // Four frames tell a press from a held key: toggling on each frame would end, after four
        // changes, at the scale it began with.
        Frames(4);
        engine::Input::SetKey("escape", false);
        Frames(1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
    }
}

TEST_F(PauseMapTest, QuittingFromThePauseLeavesTheRouteKeysAndRunsTimeAgain) {
    engine::prefs::SetString(keys::kActualTrainName, "LS08");
    engine::prefs::SetInt(keys::kActualMissionNumber, 0);
    // Together with the two keys above, this is the state of a route under way.
    MainMenuController::gameStatus = GameStatus::game_play;
    pause->PauseGame();
    Tap(std::string(kPanel) + "ButtonQuitToMenu");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(pause->isPaused);
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::main_menu);
    EXPECT_FALSE(engine::prefs::HasKey(keys::MissionUnlockedKey("LS08", 1)));
    // Quitting early must not write this key either, so the menu will offer the same route as
    // before.
    EXPECT_FALSE(engine::prefs::HasKey(keys::MissionCurrentKey("LS08")));
    EXPECT_EQ(engine::prefs::GetInt(keys::kActualMissionNumber), 0);
    // The scene changes on the next frame, while the time scale and the game state were already
    // right after the tap.
    Frames(1);
    EXPECT_EQ(ActiveScene(), kLoadingSceneName);
    EXPECT_EQ(NuvLoadingScene::nextSceneName, kMissionMenuSceneName);
}

TEST_F(PauseMapTest, AFinishedRouteUnlocksTheNextOneExceptAfterTheLast) {
    struct Case {
        int32_t finished;
        bool nextUnlocked;
        int32_t current;
    };
    // LS08 has ten routes. Finishing 0 unlocks 1 and finishing 4 unlocks 5, and the current route
    // moves along. After 9 there is no next route, so nothing is unlocked and the current one
    // stays 9.
    for (const Case& c : {Case{0, true, 1}, Case{4, true, 5}, Case{9, false, 9}}) {
        SCOPED_TRACE(c.finished);
        // Clears the unlocks of the case before, which could otherwise make this one pass.
        engine::prefs::DeleteAll();
        engine::prefs::SetString(keys::kActualTrainName, "LS08");
        engine::prefs::SetInt(keys::kActualMissionNumber, c.finished);
        engine::prefs::SetInt(keys::MissionCurrentKey("LS08"), c.finished);
        // Writes the preparation to disk before the counter is read, so that only the commits of
        // QuitGame are counted.
        engine::prefs::Save();
        const int64_t commits = engine::prefs::CommitCount();
        NuvMinimapPause::QuitGame(true);
        // After the clearing above, a key that was never written reads as 0, which is what the
        // last route expects.
        EXPECT_EQ(engine::prefs::GetInt(keys::MissionUnlockedKey("LS08", c.finished + 1)),
                  c.nextUnlocked ? 1 : 0);
        EXPECT_EQ(engine::prefs::GetInt(keys::MissionCurrentKey("LS08")), c.current);
        // The last route changes nothing in the store, so it must not cost a commit either.
        EXPECT_EQ(engine::prefs::CommitCount() - commits, c.nextUnlocked ? 1 : 0)
            << "one commit for the completion";
    }
}

}  // namespace
}  // namespace mission_menu_testing
