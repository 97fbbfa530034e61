/*
 * Covers pausing a moving train and the ways out of the pause: resuming the run or returning to
 * the last station. The helpers bring the convoy either out on the road or just rolling within the
 * zone of the station it left, and the tests pause from there by button or back key. They then
 * follow the time scale, the two HUDs, the locomotive, the fuel and the departure button. A pause
 * opens the map; closing it restarts time but leaves the train standing until the departure button
 * is pressed again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/economy/citie_manager.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/slider_zoom_controller_behaviour.h"
#include "game/track/station_arrival.h"
#include "game/track/train_joint.h"
#include "game_fixture.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

constexpr const char* kDepart = "StationHUD/DeppartButton";
constexpr const char* kPause = "GameHUD/Canvas/ButtonPause";
constexpr const char* kCloseMap = "ControlCanvas/MapScroll/ButtonClose";
// There are two last station buttons, this one on the station HUD and the next on the map, and
// both must bring the convoy back.
constexpr const char* kLastStation = "StationHUD/BannerControll/MoveToLeftAnims/ButtonLastStation";
constexpr const char* kMapLastStation = "ControlCanvas/MapScroll/ButtonLastStation";
constexpr const char* kRoutePanel = "StationHUD/BannerControll/MoveToRightAnims/RoutePanel";
constexpr const char* kOtherTrain =
    "StationHUD/BannerControll/MoveToLeftAnims/StationBottom/TrainScroll/Viewport/"
    "TrainScrollContent/TrainVORTAN";

// Finds the menus and the locomotive afresh at each use, because a train change replaces the
// locomotive object.
class PauseTest : public GameTest {
  protected:
    MiniMapMenuManager& Hub() { return *engine::FindObjectOfType<MiniMapMenuManager>(); }
    MainMenuManager& Menu() { return *engine::FindObjectOfType<MainMenuManager>(); }
    VortTrainEngine& Locomotive() {
        return *engine::FindObjectOfType<MenuController>()->Locomotive();
    }
    // Reads the wallet itself, so the tests compare what was really charged and not what a HUD
    // shows.
    static float Fuel() {
        return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL);
    }

    // Departs, runs at full throttle until the convoy is out of the station and fast.
    void DriveOff() {
        // The sliders are set once the locomotive is enabled, which happens some frames after the
        // tap. Both waits have a frame limit, so a train that never leaves fails the check instead
        // of hanging the test.
        Tap(kDepart);
        for (int i = 0; i < 200 && !Locomotive().IsEnabled(); ++i)
            Frames(1);
        Locomotive().sliderBrake->SetValue(0);
        Locomotive().sliderThrottle->SetValue(1);
        for (int i = 0; i < 3000 && (Menu().isInStation || std::fabs(Locomotive().speed) < 8); ++i)
            Frames(1);
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_FALSE(Menu().isInStation);
        Frames(10);  // the driving HUD is up
    }
    // Departs and rolls slowly out, still inside the zone of the station it left.
    void RollOutOfTheStation() {
        // Throttle is cut as soon as the speed reaches 1, so the convoy keeps rolling but does not
        // leave the zone while the test works.
        Tap(kDepart);
        auto* controller = engine::FindObjectOfType<MenuController>();
        for (int i = 0; i < 600 && !controller->gameHud->activeInHierarchy(); ++i)
            Frames(1);
        // The brake comes off before the throttle opens. Speed is compared by size, so the
        // direction of travel does not matter.
        Locomotive().sliderBrake->SetValue(0);
        Locomotive().sliderThrottle->SetValue(1);
        for (int i = 0; i < 600 && std::fabs(Locomotive().speed) < 1; ++i)
            Frames(1);
        Locomotive().sliderThrottle->SetValue(0);
        ASSERT_TRUE(Menu().isInStation) << "still in the zone";
        ASSERT_EQ(Locomotive().cityIndex, static_cast<int32_t>(Cities::New_York));
        // Above the stop speed, the convoy cannot be taken for one that has come to a stand in the
        // zone.
        ASSERT_GT(std::fabs(Locomotive().speed), StationArrival::kStopSpeed) << "rolling";
    }
    // The last frame runs with the key up, so that a following call counts as a new press.
    void PressBack(int heldFrames) {
        engine::Input::SetKey("escape", true);
        Frames(heldFrames);
        engine::Input::SetKey("escape", false);
        Frames(1);
    }
};

TEST_F(PauseTest, PauseStopsTimeAndResumeKeepsTheSpeedWithoutFuel) {
    engine::Input::LoadDefaultAxes();
    StartGame();
    DriveOff();
    // Taken after the departure was paid for, so any later difference in fuel would come from the
    // pause or the resume.
    const float speed = Locomotive().speed;
    const float fuel = Fuel();
    Tap(kPause);
    Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Hub().isMiniMapMenuOn);
    EXPECT_TRUE(Hub().canvas->IsEnabled());
    // A pause opens the map at the closest step, while the station's map button opens it at step
    // 1.
    EXPECT_FLOAT_EQ(Hub().MapScroll->GetComponent<SliderZoomControllerBehaviour>()->_zoom, 4);
    EXPECT_FALSE(Locomotive().IsEnabled());
    // The wagons are components of their own, so each has to be stopped as well as the locomotive.
    for (TrainJoint* wagon : Locomotive().convoy)
        EXPECT_FALSE(wagon->IsEnabled());
    EXPECT_FALSE(engine::FindObjectOfType<MenuController>()->gameHud->activeSelf());
    EXPECT_NE(engine::GameObject::Find("ControlCanvas/MapScroll/ButtonLastStation"), nullptr);
    EXPECT_FLOAT_EQ(Locomotive().speed, speed) << "the speed is kept";

    // Closing the map lets time run again but does not move the train; that takes the departure
    // button.
    Tap(kCloseMap);
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NE(engine::GameObject::Find(kLastStation), nullptr) << "offered on the station HUD too";
    Tap(kDepart);
    EXPECT_FLOAT_EQ(Fuel(), fuel) << "resuming is free";
    EXPECT_FALSE(Locomotive().IsEnabled()) << "not before the driving HUD";
    // Turns the delay into frames at 30 a second, with three to spare; a delay of 1 would give 33
    // frames.
    Frames(static_cast<int>(DeppartButton::kResumeHudDelay * 30) + 3);
    EXPECT_TRUE(Locomotive().IsEnabled());
    EXPECT_TRUE(engine::FindObjectOfType<MenuController>()->gameHud->activeSelf());
    // Half a unit is allowed, as the train may already have run for a few frames under its
    // throttle.
    EXPECT_NEAR(Locomotive().speed, speed, 0.5f);
}

TEST_F(PauseTest, LastStationBringsTheConvoyBackToTheStationItLeftForAPaidDeparture) {
    // Stored before the game starts, so that it begins at Chicago. Any other start would not show
    // whether the return goes to the station left or to a fixed one.
    engine::prefs::SetString(keys::kLastConvoy, "LS08");
    engine::prefs::SetString(keys::kLastStation, "Chicago");
    StartGame();
    DriveOff();
    Tap(kPause);
    Frames(2);
    Tap("ControlCanvas/MapScroll/ButtonLastStation");
    Frames(40);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "time runs again";
    EXPECT_FALSE(Hub().canvas->IsEnabled());
    EXPECT_TRUE(Menu().isInStation);
    auto* controller = engine::FindObjectOfType<MenuController>();
    ASSERT_NE(controller->currentCitie, nullptr);
    EXPECT_EQ(controller->currentCitie->citie, Cities::Chicago);
    EXPECT_TRUE(controller->mainMenuHUD->activeInHierarchy());
    // The button is offered while a run is paused, so it must be gone once the convoy stands at a
    // station.
    EXPECT_EQ(engine::GameObject::Find(kLastStation), nullptr);
    auto* departure = engine::FindObjectOfType<DeppartButton>();
    EXPECT_EQ(departure->State(), DeppartButton::departButtonState::OnPLay);
    // Read after the return, so the difference is this departure alone. It costs 1, unlike a
    // resume, because the run has ended.
    const float fuel = Fuel();
    Tap(kDepart);
    EXPECT_FLOAT_EQ(Fuel(), fuel - 1);
}

TEST_F(PauseTest, TheBackKeyActsOncePerPress) {
    engine::Input::LoadDefaultAxes();
    StartGame();
    DriveOff();
    // Held for 20 frames: a key read by its state would pause and resume again and again, so the
    // press itself must count.
    PressBack(20);
    EXPECT_TRUE(Hub().isMiniMapMenuOn) << "held down, it paused once and did not flip back";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    PressBack(1);
    EXPECT_FALSE(Hub().isMiniMapMenuOn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PauseTest, TheBackKeyClosesTheStationViewAndTheOffer) {
    engine::Input::LoadDefaultAxes();
    StartGame();
    // Winnipeg is not owned, so its station view comes with the offer. One press has to close both
    // of them.
    Hub().OnMiniMapDetailShowOutside(Cities::Winnipeg);
    ASSERT_NE(engine::GameObject::Find("ControlCanvas/BuyCityMenu"), nullptr);
    PressBack(2);
    EXPECT_EQ(engine::GameObject::Find("ControlCanvas/BuyCityMenu"), nullptr);
    EXPECT_FALSE(Hub().isInStation);
    EXPECT_FALSE(Hub().canvas->IsEnabled());
    // The same for an owned city, where no offer lies over the station view.
    Hub().OnMiniMapDetailShowOutside(Cities::New_York);
    PressBack(2);
    EXPECT_FALSE(Hub().isInStation);
    EXPECT_FALSE(Hub().canvas->IsEnabled());
}

}  // namespace
}  // namespace free_play_testing

namespace free_play_testing {
namespace {

// The unnamed namespace opened again is the same one within this source file, so PauseTest and the
// paths above can be used here.
TEST_F(PauseTest, TheStationHudsLastStationButtonWorksWithTheMapClosed) {
    StartGame();
    DriveOff();
    Tap(kPause);
    Frames(2);
    Tap(kCloseMap);
    Frames(2);
    Tap(kLastStation);
    Frames(40);
    EXPECT_TRUE(Menu().isInStation);
    EXPECT_EQ(engine::FindObjectOfType<MenuController>()->currentCitie->citie, Cities::New_York);
    EXPECT_EQ(engine::GameObject::Find(kLastStation), nullptr);
}

// Paused again while the resume's animation still runs, the player returns to the last station:
// the animation's end must not take the station HUD away from the standing convoy.
TEST_F(PauseTest, ReturningToTheLastStationDuringAResumeKeepsTheStationHud) {
    // Recreates the overlap: pause, resume, and pause again before the resume's animation is done.
    StartGame();
    DriveOff();
    Tap(kPause);
    Frames(2);
    Tap(kCloseMap);
    Frames(2);
    Tap(kDepart);
    auto* controller = engine::FindObjectOfType<MenuController>();
    // Waits for the driving HUD. The station HUD must still be active at that moment, or the test
    // would miss the overlap it is about.
    for (int i = 0; i < 200 && !controller->gameHud->activeInHierarchy(); ++i)
        Frames(1);
    ASSERT_TRUE(controller->mainMenuHUD->activeInHierarchy()) << "the animation is still on";
    Tap(kPause);
    Frames(2);
    Tap("ControlCanvas/MapScroll/ButtonLastStation");
    // Long enough for the leftover animation to end, so a late hiding of the station HUD would
    // show.
    Frames(150);
    EXPECT_TRUE(Menu().isInStation);
    EXPECT_TRUE(controller->mainMenuHUD->activeInHierarchy());
    EXPECT_FALSE(controller->gameHud->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    Tap(kDepart);
    EXPECT_TRUE(Locomotive().IsEnabled()) << "and the next departure leaves";
}

}  // namespace
}  // namespace free_play_testing

namespace free_play_testing {
namespace {

// Rolling out of the station it just left, the convoy is still inside that station's zone: the
// pause works there as on the road, and the zone still takes no second stop.
TEST_F(PauseTest, PauseWorksInTheZoneOfTheStationJustLeft) {
    StartGame();
    RollOutOfTheStation();
    const float speed = Locomotive().speed;
    const float fuel = Fuel();
    // The address is kept to show later that the locomotive is the same object, not one of the
    // same kind.
    VortTrainEngine* running = &Locomotive();
    Tap(kPause);
    Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Hub().isMiniMapMenuOn);
    EXPECT_FALSE(Locomotive().IsEnabled());
    EXPECT_FALSE(engine::FindObjectOfType<MenuController>()->gameHud->activeSelf());
    EXPECT_NE(engine::GameObject::Find(kMapLastStation), nullptr);

    // Paused, the station's own controls are off as on the road: no turning, no train change.
    Tap(kCloseMap);
    Frames(40);
    EXPECT_EQ(engine::GameObject::Find(kRoutePanel), nullptr);
    // The train can be tapped on the station HUD, but a change here would throw away the paused
    // convoy.
    Tap(kOtherTrain);
    Frames(2);
    EXPECT_EQ(&Locomotive(), running) << "the running convoy is not replaced";

    Tap(kDepart);
    EXPECT_FLOAT_EQ(Fuel(), fuel) << "resuming is free";
    Frames(static_cast<int>(DeppartButton::kResumeHudDelay * 30) + 3);
    EXPECT_TRUE(Locomotive().IsEnabled());
    EXPECT_NEAR(Locomotive().speed, speed, 0.5f);
    // Braked to a stand in the zone it is leaving: no second stop and no fuel for it.
    Locomotive().sliderBrake->SetValue(1);
    // Waits for a speed of exactly 0, with a limit of 600 frames in case the brake does not hold.
    for (int i = 0; i < 600 && std::fabs(Locomotive().speed) > 0; ++i)
        Frames(1);
    // More frames at a stand, so that a wrongly taken stop would have time to swap the HUDs or use
    // fuel.
    Frames(30);
    EXPECT_EQ(Locomotive().cityIndex, static_cast<int32_t>(Cities::New_York));
    EXPECT_TRUE(engine::FindObjectOfType<MenuController>()->gameHud->activeInHierarchy());
    EXPECT_FALSE(engine::FindObjectOfType<MenuController>()->mainMenuHUD->activeInHierarchy());
    EXPECT_FLOAT_EQ(Fuel(), fuel);
}

// The convoy never left the zone, so returning must still reset it to a standing train ready for a
// paid departure.
TEST_F(PauseTest, InTheZoneTheBackKeyPausesAndTheLastStationBringsTheConvoyBack) {
    engine::Input::LoadDefaultAxes();
    StartGame();
    RollOutOfTheStation();
    PressBack(2);
    EXPECT_TRUE(Hub().isMiniMapMenuOn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Tap(kMapLastStation);
    Frames(40);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Menu().isInStation);
    EXPECT_FALSE(Locomotive().IsEnabled()) << "standing at the platform";
    EXPECT_EQ(engine::FindObjectOfType<MenuController>()->currentCitie->citie, Cities::New_York);
    EXPECT_EQ(engine::FindObjectOfType<DeppartButton>()->State(),
              DeppartButton::departButtonState::OnPLay);
    // The counterpart of the paused case, where the route panel must not be found.
    EXPECT_NE(engine::GameObject::Find(kRoutePanel), nullptr) << "the station's controls are back";
}

}  // namespace
}  // namespace free_play_testing
