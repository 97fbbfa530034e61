// The station HUD's direction arrows and station chooser, pressed as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/citie_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game_fixture.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

// Presses the route panel's buttons in the station and checks the convoy, the stored direction and
// the panel itself. The direction lives in three places that must agree: the locomotive's
// movementDirection, the saved kLastDirection and the yaw of the train arrow, where -1 goes with 0
// degrees and 1 with 180. The first fixture covers presses in a started game. The one derived from
// it writes the saved value before the scene loads and follows the arrow from its first frame.
constexpr const char* kPanel = "StationHUD/BannerControll/MoveToRightAnims/RoutePanel";

class StationRouteTest : public GameTest {
  protected:
    static std::string Path(const char* child) { return std::string(kPanel) + "/" + child; }
    // Looked up anew on each call, so no test holds on to a locomotive across a change of station.
    static VortTrainEngine& Locomotive() {
        return *engine::FindObjectOfType<MenuController>()->Locomotive();
    }
    // The button that moves the convoy also carries the name of the station on offer, so its label
    // tells the choice.
    static std::string Chosen() {
        return Object(Path("ButtonChangeStation")).GetComponentInChildren<engine::Text>()->text;
    }
};

TEST_F(StationRouteTest, TheArrowsTurnTheStandingConvoyAndStoreTheDirection) {
    StartGame();
    // The table below starts from this direction; with another one, the first press would turn the
    // convoy.
    ASSERT_EQ(Locomotive().movementDirection, -1);
    engine::Transform& arrow = Object(Path("TrainArrow")).transform();
    struct Press {
        const char* button;
        int32_t direction;
        int32_t stored;  // 0: nothing stored yet
        float arrowYaw;
    };
    // Pressing the way it already runs changes nothing, not even the arrow.
    for (const Press& p : {Press{"ButtonToRight", -1, 0, 0}, Press{"ButtonToLeft", 1, 1, 180},
                           Press{"ButtonToLeft", 1, 1, 180}, Press{"ButtonToRight", -1, -1, 0}}) {
        SCOPED_TRACE(p.button);
        // Taken before each press, so the check at the end of the loop measures that one turn and
        // not the sum of them.
        const engine::Vector3 standing = Locomotive().transform().position();
        Tap(Path(p.button));
        Frames(2);
        EXPECT_EQ(Locomotive().movementDirection, p.direction);
        // The first press asks for the direction already in force and must store nothing, so the
        // read gives 0. Turning left stores 1, a second press keeps it, and turning right stores
        // -1.
        EXPECT_EQ(engine::prefs::GetInt(keys::kLastDirection), p.stored);
        // Adding 360 before the remainder brings a negative yaw into range: -180 reads as 180.
        EXPECT_NEAR(std::fmod(arrow.localEulerAngles().y + 360, 360), p.arrowYaw, 0.01f);
        EXPECT_FALSE(Locomotive().IsEnabled()) << "it still stands at the station";
        EXPECT_LT(engine::Vector3::Distance(Locomotive().transform().position(), standing), 1.0f);
    }
}

TEST_F(StationRouteTest, TheChooserOffersOwnedStationsAndMovesTheConvoyThere) {
    StartGame();
    auto* controller = engine::FindObjectOfType<MenuController>();
    ASSERT_EQ(controller->currentCitie->citie, Cities::New_York);
    EXPECT_EQ(Chosen(), "Kansas_City") << "the one other station a new player owns";
    // With a single other station to offer, stepping on has to come back to the same one.
    Tap(Path("ButtonStationNext"));
    Frames(1);
    EXPECT_EQ(Chosen(), "Kansas_City") << "and only that one";
    Tap(Path("ButtonChangeStation"));
    Frames(60);
    EXPECT_EQ(controller->currentCitie->citie, Cities::Kansas_City);
    EXPECT_TRUE(engine::FindObjectOfType<MainMenuManager>()->isInStation);
    EXPECT_FALSE(Locomotive().IsEnabled());
    // The station stood at is not offered, so after the move the choice turns round to the one
    // just left.
    EXPECT_EQ(Chosen(), "New_York") << "the way back";
}

TEST_F(StationRouteTest, OnTheRoadThePanelIsGone) {
    StartGame();
    EXPECT_TRUE(Object(kPanel).activeInHierarchy());
    Tap("StationHUD/DeppartButton");
    // The locomotive is enabled some frames after the tap. The sliders are set after this wait,
    // which gives up after 200 frames.
    for (int i = 0; i < 200 && !Locomotive().IsEnabled(); ++i)
        Frames(1);
    // The convoy stands with its brake slider at 1, so the brake has to come off as well as the
    // throttle going up.
    Locomotive().sliderBrake->SetValue(0);
    Locomotive().sliderThrottle->SetValue(1);
    auto* menu = engine::FindObjectOfType<MainMenuManager>();
    for (int i = 0; i < 3000 && menu->isInStation; ++i)
        Frames(1);
    ASSERT_FALSE(menu->isInStation);
    // One more frame lets the panel follow the change of isInStation.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find(kPanel), nullptr) << "hidden while the convoy runs";
}

}  // namespace
}  // namespace free_play_testing

namespace free_play_testing {
namespace {

// One start of the game: what was saved before it, and the direction and arrow yaw that must come
// of it.
struct StoredArrow {
    std::optional<int32_t> stored;  // nothing: a fresh saved game
    int32_t direction;
    float arrowYaw;
};

class ArrowAtStartTest : public StationRouteTest,
                         public ::testing::WithParamInterface<StoredArrow> {
  protected:
    static float Yaw(const engine::Transform& arrow) {
        return std::fmod(arrow.localEulerAngles().y + 360.0f, 360.0f);
    }
};

// The train arrow shows the stored direction from the first frame the station HUD is up, and a
// press on the other arrow turns it from there.
TEST_P(ArrowAtStartTest, TheArrowShowsTheStoredDirectionFromTheFirstFrame) {
    const StoredArrow& c = GetParam();
    // Written before the scene loads, since the arrow has to be right on its first frame. An empty
    // value leaves the saved game untouched.
    if (c.stored)
        engine::prefs::SetInt(keys::kLastDirection, *c.stored);
    engine::SceneManager::LoadScene(kStartSceneIndex);
    engine::GameObject* arrow = nullptr;
    // Steps single frames and stops at the first one where the free play scene has the arrow; a
    // longer step could hide an arrow that starts wrong and is put right later.
    for (int i = 0; i < 400 && !arrow; ++i) {
        runtime.Frame(kFrame);
        if (ActiveScene() == kFreePlaySceneName)
            arrow = engine::GameObject::Find(Path("TrainArrow"));
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(Yaw(arrow->transform()), c.arrowYaw, 0.01f) << "on the scene's first frame";
    for (int i = 0; i < 400 && !Playing(); ++i)
        Frames(1);
    Frames(40);  // the fade
    ASSERT_EQ(Locomotive().movementDirection, c.direction);
    EXPECT_NEAR(Yaw(arrow->transform()), c.arrowYaw, 0.01f);
    // Presses the arrow that is not in force: right for a convoy running at 1, left for one at -1.
    Tap(Path(c.direction == 1 ? "ButtonToRight" : "ButtonToLeft"));
    Frames(2);
    EXPECT_EQ(Locomotive().movementDirection, -c.direction);
    // The two yaws are 0 and 180, so taking one from 180 gives the other.
    EXPECT_NEAR(Yaw(arrow->transform()), 180 - c.arrowYaw, 0.01f);
}

// A fresh game and a stored -1 must look the same; the stored 1 is the case that shows the saved
// value is read.
INSTANTIATE_TEST_SUITE_P(Stored, ArrowAtStartTest,
                         ::testing::Values(StoredArrow{std::nullopt, -1, 0}, StoredArrow{-1, -1, 0},
                                           StoredArrow{1, 1, 180}));

}  // namespace
}  // namespace free_play_testing
