// The departure button: fuel, the switch to driving, its own animation, and the train buttons
// that decide whether the next departure is paid.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/game/menus/free_play_fixture.h"

namespace menus_testing {
namespace {

using State = DeppartButton::departButtonState;
using Model = Train::TrainModels;

// 45 turn steps and 60 slide steps, one per frame when frames come at the target rate, and the
// frame that ends the animation.
constexpr int kStepFrames = 106;

class DepartureTest : public FreePlayTest {
  protected:
    void SetUp() override {
        StartScene();
        Settle();
    }
    // Returns only after the departure animation has had time to finish, so callers carry on in
    // the driving state.
    void Depart() {
        TapDepart();
        Frames(DepartureFrames());
    }
    // Looks the mark up by the child name "Select" and dereferences the result, so every train
    // button asked for needs a child of that name.
    engine::GameObject& Mark(Model model) const {
        return trainButtons[static_cast<std::size_t>(model)]
            ->transform()
            .Find("Select")
            ->gameObject();
    }
};

// Follows a departure in two stages. The tap itself takes the fuel, sets the lights and enables
// the convoy; the swap of the HUDs and the game_play status come only when the animation has
// ended.
TEST_F(DepartureTest, TheFirstDepartureSpendsOneFuelAndEndsInGamePlay) {
    ASSERT_FLOAT_EQ(Fuel(), 10);
    TapDepart();
    EXPECT_FLOAT_EQ(Fuel(), 9);
    EXPECT_EQ(Said("You have spent 1 fuel"), 1);
    // OnResume makes the next press free, until another train is chosen.
    EXPECT_EQ(deppart->State(), State::OnResume);
    EXPECT_FALSE(hub->isFirstExec);
    EXPECT_TRUE(Locomotive()->IsEnabled());
    for (TrainJoint* wagon : Locomotive()->convoy)
        EXPECT_TRUE(wagon->IsEnabled());
    EXPECT_FALSE(drivingHud->activeSelf()) << "the station HUD is still up";
    EXPECT_TRUE(deppart->greenLight->activeSelf());
    EXPECT_FALSE(deppart->redLight->activeSelf());
    EXPECT_TRUE(deppart->animationMode->activeSelf());
    // The minimap button is locked for the length of the animation and released at its end.
    EXPECT_FALSE(deppart->MiniMapButton->interactable());
    EXPECT_EQ(MenuController::gameStatus, GameStatus::main_menu);

    Frames(DepartureFrames());
    EXPECT_FALSE(stationHud->activeSelf());
    EXPECT_TRUE(drivingHud->activeSelf());
    EXPECT_EQ(MenuController::gameStatus, GameStatus::game_play);
    EXPECT_FALSE(deppart->animationMode->activeSelf());
    EXPECT_TRUE(deppart->MiniMapButton->interactable());
    // Still 9: the end of the animation must not charge a second time.
    EXPECT_FLOAT_EQ(Fuel(), 9);
}

TEST_F(DepartureTest, LeavingAgainWithTheSameTrainAfterAnArrivalIsFree) {
    Depart();
    // The fuel goes from 10 to 9 at the departure and back to 10 on arrival, so a charge on the
    // next press would show as 9.
    ArriveAt(3);
    EXPECT_FLOAT_EQ(Fuel(), 10) << "one back for the arrival";
    ASSERT_TRUE(stationHud->activeSelf());
    Settle();
    TapDepart();
    EXPECT_FLOAT_EQ(Fuel(), 10);
    EXPECT_EQ(Said("You have spent 1 fuel"), 1);
}

// DEPART pressed while the station's view is still open: the view closes with the departure.
TEST_F(DepartureTest, DepartingWithTheStationViewOpenClosesIt) {
    // No first-station message later on, which would show the canvas for a while.
    engine::prefs::SetInt(keys::AchievementKey(keys::kAchievementToStation), 1);
    Depart();
    ArriveAt(3);
    ASSERT_TRUE(minimap->isInStation);
    ASSERT_TRUE(minimap->canvas->IsEnabled());
    Settle();
    // The handler is called directly, so the test does not depend on a tap getting past the open
    // view to the button.
    deppart->OnDepart();
    EXPECT_FALSE(minimap->isInStation);
    EXPECT_FALSE(minimap->canvas->IsEnabled());
    Frames(DepartureFrames());
    EXPECT_FALSE(minimap->canvas->IsEnabled()) << "nothing of the view over the drive";
    EXPECT_EQ(MenuController::gameStatus, GameStatus::game_play);
}

// The paid state belongs to the train that left. Choosing a different one puts the button back to
// OnPLay, so the fuel runs 10, 9, 10 and then 9 again, with the message shown twice.
TEST_F(DepartureTest, AnotherTrainChosenAtAStationCostsOneFuel) {
    Depart();
    ArriveAt(3);
    Settle();
    TapTrain(Model::_181);
    EXPECT_EQ(deppart->State(), State::OnPLay);
    EXPECT_EQ(menu->selecteTrainObject->name(), "Convoy/CONVOY_181");
    Settle();
    TapDepart();
    EXPECT_FLOAT_EQ(Fuel(), 9);
    EXPECT_EQ(Said("You have spent 1 fuel"), 2);
}

TEST_F(DepartureTest, WithoutFuelOnlyTheFuelPanelOpens) {
    NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, 0);
    // Only a change would be wrong here, so the state before the press is kept for comparison.
    const bool enabled = Locomotive()->IsEnabled();
    ASSERT_FALSE(fuelGauge->panelFuel->activeSelf());
    TapDepart();
    // Runs for as long as a real departure takes; an animation started in spite of the empty tank
    // would have swapped the HUDs by then.
    Frames(DepartureFrames());
    EXPECT_TRUE(fuelGauge->panelFuel->activeSelf());
    EXPECT_EQ(deppart->State(), State::OnPLay);
    EXPECT_FLOAT_EQ(Fuel(), 0);
    EXPECT_EQ(Said("You have spent 1 fuel"), 0);
    EXPECT_EQ(Locomotive()->IsEnabled(), enabled);
    EXPECT_TRUE(stationHud->activeSelf());
    EXPECT_FALSE(drivingHud->activeSelf());
    EXPECT_FALSE(deppart->greenLight->activeSelf());
    EXPECT_EQ(MenuController::gameStatus, GameStatus::main_menu);
}

TEST_F(DepartureTest, TheButtonTurnsInFortyFiveStepsThenSlidesItsGroups1830Units) {
    // One step per frame when the frames come at the target rate.
    engine::Application::SetTargetFrameRate(static_cast<int>(std::lround(1 / kFrame)));
    engine::RectTransform& self = engine::RectTransform::Of(deppart->gameObject());
    const Vector2 button = self.anchoredPosition();
    const Vector2 left = moveLeft->anchoredPosition();
    const Vector2 right = moveRight->anchoredPosition();
    auto angle = [&] { return deppart->transform().localEulerAngles().z; };

    TapDepart();  // the first turn step runs at once
    // Entry 0 is the state right after the press, when one turn step has already run. Turn step n
    // is therefore entry n - 1, slide step n is entry 44 + n, and entry 105 belongs to the frame
    // that ends the animation.
    std::vector<float> angles{angle()};
    std::vector<float> xs{self.anchoredPosition().x};
    for (int frame = 1; frame < kStepFrames; ++frame) {
        runtime.Frame(kFrame);
        angles.push_back(angle());
        xs.push_back(self.anchoredPosition().x);
    }
    for (std::size_t step = 1; step < DeppartButton::kTurnSteps; ++step) {
        EXPECT_GT(angles[step], angles[step - 1]) << "turn step " << step + 1;
        // The button stays in place for as long as it turns.
        EXPECT_FLOAT_EQ(xs[step], button.x);
    }
    // Each turn adds one degree to what reads back as slightly more than the angle so far.
    EXPECT_GT(angles[44], 45);
    EXPECT_LT(angles[44], 45.5f);
    // Slide step n moves the button by n units, so it speeds up evenly and has gone n(n + 1) / 2
    // in all: 1 after the first step, 3 after the second and 60 x 61 / 2 = 1830 after the last.
    float moved = 0;
    for (std::size_t step = 1; step <= DeppartButton::kSlideSteps; ++step) {
        moved += static_cast<float>(step);
        const std::size_t frame = DeppartButton::kTurnSteps - 1 + step;
        EXPECT_FLOAT_EQ(angles[frame], angles[44]);
        EXPECT_FLOAT_EQ(xs[frame], button.x + moved) << "slide step " << step;
    }
    EXPECT_FLOAT_EQ(moved, 1830);
    // The left group goes the opposite way to the button and the right group goes along with it,
    // by the same distance.
    EXPECT_FLOAT_EQ(moveLeft->anchoredPosition().x, left.x - 1830);
    EXPECT_FLOAT_EQ(moveRight->anchoredPosition().x, right.x + 1830);
    EXPECT_FLOAT_EQ(moveLeft->anchoredPosition().y, left.y);
    EXPECT_FALSE(stationHud->activeSelf()) << "the animation has ended";

    // Showing the station HUD again undoes the turn and the slides. Without that, the next
    // departure would start from where this one ended.
    stationHud->SetActive(true);
    EXPECT_EQ(self.anchoredPosition(), button);
    EXPECT_EQ(moveLeft->anchoredPosition(), left);
    EXPECT_EQ(moveRight->anchoredPosition(), right);
    EXPECT_FLOAT_EQ(angle(), 0);
}

// Whatever the frame rate, the animation lasts its 105 steps at the target rate (3.5 s at 30,
// 1.75 s at 60) and ends in the same place; the two HUDs are never up together.
TEST_F(DepartureTest, TheAnimationRunsOnTimeAtAnyFrameRate) {
    engine::RectTransform& self = engine::RectTransform::Of(deppart->gameObject());
    // Read once before the loops: each pass shows the station HUD again, which brings the button
    // back to this place.
    const Vector2 button = self.anchoredPosition();
    std::optional<float> endAngle;
    for (const int target : {30, 60}) {
        engine::Application::SetTargetFrameRate(target);
        const float duration = 105.0f / static_cast<float>(target);
        // The long frames need several steps at once: 0.25 s at 60 steps a second is 15 steps in a
        // single frame.
        for (const float frame : {1 / 144.0f, 1 / 60.0f, 1 / 50.0f, 1 / 20.0f, 0.25f}) {
            SCOPED_TRACE("target " + std::to_string(target) + " fps, frame " +
                         std::to_string(frame) + " s");
            // The previous pass ended with the HUDs swapped, so they are put back by hand.
            // OnResume makes the press free, so the ten passes do not depend on the fuel.
            stationHud->SetActive(true);
            drivingHud->SetActive(false);
            deppart->SetState(State::OnResume);
            TapDepart();
            float elapsed = 0;
            // The limit of 10 s ends the loop if the station HUD is not taken down.
            while (stationHud->activeSelf() && elapsed < 10) {
                EXPECT_FALSE(drivingHud->activeSelf()) << "at " << elapsed << " s";
                runtime.Frame(frame);
                elapsed += frame;
            }
            // The end can only fall on a frame, so it may be off by one frame either way. With a
            // target of 30 and frames of 0.25 s, anything from 3.25 to 3.75 s passes.
            EXPECT_GE(elapsed, duration - frame - 1e-4f);
            EXPECT_LE(elapsed, duration + frame + 1e-4f);
            EXPECT_TRUE(drivingHud->activeSelf());
            EXPECT_FLOAT_EQ(self.anchoredPosition().x, button.x + 1830);
            const float angle = deppart->transform().localEulerAngles().z;
            EXPECT_GT(angle, 45);
            // The first pass has no earlier angle and compares the value with itself; later passes
            // compare with the one before.
            EXPECT_FLOAT_EQ(angle, endAngle.value_or(angle)) << "the same turn at every rate";
            endAngle = angle;
        }
    }
}

TEST_F(DepartureTest, ThePausedGameHoldsTheAnimation) {
    TapDepart();
    Frames(10);
    engine::Time::SetTimeScale(0);
    const float x = engine::RectTransform::Of(deppart->gameObject()).anchoredPosition().x;
    const float angle = deppart->transform().localEulerAngles().z;
    // 200 frames are 4 s, longer than the whole animation lasts even at 30 steps a second, so only
    // the time scale can be holding it.
    Frames(200);
    EXPECT_TRUE(stationHud->activeSelf());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(deppart->gameObject()).anchoredPosition().x, x);
    EXPECT_FLOAT_EQ(deppart->transform().localEulerAngles().z, angle);
    // The animation must carry on from where it stood and still finish.
    engine::Time::SetTimeScale(1);
    Frames(DepartureFrames());
    EXPECT_FALSE(stationHud->activeSelf());
    EXPECT_TRUE(drivingHud->activeSelf());
}

// A train press away from a station is split in two: the press moves the mark and the saved name,
// and the departure button later refuses the change and puts the mark back.
TEST_F(DepartureTest, ATrainPressOnTheRoadIsRefusedWhenTheDriveResumes) {
    Depart();
    LeaveStation();
    ASSERT_FALSE(hub->isInStation);
    // Paused on the road: the station canvas is back and the convoy stands.
    stationHud->SetActive(true);
    Locomotive()->SetEnabled(false);
    drivingHud->SetActive(false);
    // Kept to show that the press leaves the convoy in use untouched.
    engine::GameObject* convoy = menu->selecteTrainObject;
    Settle();

    TapTrain(Model::_181);
    EXPECT_EQ(engine::prefs::GetString(keys::kLastConvoy), "181");
    EXPECT_TRUE(Mark(Model::_181).activeSelf());
    EXPECT_FALSE(Mark(Model::LS08).activeSelf());
    EXPECT_EQ(menu->selecteTrainObject, convoy) << "the convoy is not changed on the road";
    EXPECT_EQ(Convoys().SelectedTrainIndex, static_cast<int32_t>(Model::LS08));
    // The press leaves this flag for the departure button, which shows the message and clears it.
    EXPECT_TRUE(deppart->errorToChange);

    TapDepart();
    EXPECT_EQ(Said("You can only change train at a station"), 1);
    EXPECT_FALSE(deppart->errorToChange);
    EXPECT_TRUE(Mark(Model::LS08).activeSelf()) << "the mark returns to the running train";
    EXPECT_FALSE(Mark(Model::_181).activeSelf());
    EXPECT_FLOAT_EQ(Fuel(), 9) << "resuming is free";
    EXPECT_FALSE(Locomotive()->IsEnabled()) << "the convoy waits for the driving HUD";

    // The driving HUD comes back 1.8 s after the press, and the convoy runs with it.
    Frames(89);
    EXPECT_FALSE(drivingHud->activeSelf());
    EXPECT_FALSE(Locomotive()->IsEnabled());
    Frames(2);
    EXPECT_TRUE(drivingHud->activeSelf());
    EXPECT_TRUE(Locomotive()->IsEnabled());
}

// Mail bags come with a departure from a station; resuming a pause on the road lays none, so
// pausing and resuming cannot lay bag after bag to catch.
TEST_F(DepartureTest, OnlyADepartureFromAStationLaysMailBags) {
    auto* rails = engine::FindObjectOfType<RailwayController>();
    ASSERT_NE(rails, nullptr);
    Depart();
    // New bags are recognised by the pointer changing, so the first one is kept for comparison.
    engine::GameObject* first = rails->bag01;
    ASSERT_NE(first, nullptr);
    LeaveStation();
    // Repeated, because a bag laid at every resume would be easy to collect again and again.
    for (int pause = 0; pause < 3; ++pause) {
        stationHud->SetActive(true);
        Locomotive()->SetEnabled(false);
        drivingHud->SetActive(false);
        Settle();
        TapDepart();
        // Ten frames beyond the departure itself, so that a bag laid late would show as well.
        Frames(DepartureFrames() + 10);
        EXPECT_EQ(rails->bag01, first) << "resume " << pause;
    }
    ArriveAt(3);
    Settle();
    Depart();
    EXPECT_NE(rails->bag01, first) << "the next station's departure lays new ones";
}

// Choosing the train that is already selected must not turn the first, unpaid departure into a
// free one: the state stays OnPLay and the fuel falls from 10 to 9.
TEST_F(DepartureTest, TheSameTrainBeforeThePaidDepartureStaysPaid) {
    TapTrain(Model::LS08);
    EXPECT_EQ(deppart->State(), State::OnPLay);
    EXPECT_EQ(engine::prefs::GetString(keys::kLastConvoy), "LS08");
    Settle();
    TapDepart();
    EXPECT_FLOAT_EQ(Fuel(), 9);
}

// The opposite case: once this train has paid, choosing it again keeps OnResume. The fuel goes
// from 10 to 9, returns to 10 on arrival and stays there.
TEST_F(DepartureTest, TheSameTrainReselectedAtTheNextStationLeavesFree) {
    TapTrain(Model::LS08);
    Settle();
    TapTrain(Model::LS08);  // closes its wagon panel again
    Settle();
    Depart();
    ArriveAt(2);
    Settle();
    TapTrain(Model::LS08);
    EXPECT_EQ(deppart->State(), State::OnResume);
    Settle();
    TapDepart();
    EXPECT_FLOAT_EQ(Fuel(), 10);
}

}  // namespace
}  // namespace menus_testing
