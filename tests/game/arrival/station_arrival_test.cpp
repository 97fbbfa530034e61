// The station stop inside the locomotive's step, in the free-play scene: standing still in a
// platform zone switches the scene to the station, rewards the player and opens the detail.
#include <gtest/gtest.h>

#include "game/track/station_arrival.h"
#include "tests/game/menus/free_play_fixture.h"

namespace menus_testing {
namespace {

constexpr int kBoston = 2;  // index in kStations

// The convoy has departed New York and runs on a frictionless track without throttle, so its
// speed stays what the test sets; one frame is one physics step.
class ArrivalTest : public FreePlayTest {
  protected:
    void SetUp() override {
        StartScene();
        Settle();
        TapDepart();
        Frames(DepartureFrames());
        e = Locomotive();
        e->cineticFriction = e->staticFriction = 0;
        LeaveStation();
        ASSERT_FALSE(hub->isInStation);
        messages.clear();
    }
    // Puts the cursor at (segment, offset) running at `speed`.
    void Place(int32_t segment, float offset, float speedNow, int32_t direction = 1) {
        e->SetWaypointIndex(segment);
        e->position = offset;
        e->speed = speedNow;
        e->movementDirection = direction;
    }
    bool Stopped() const { return !e->IsEnabled() && hub->isInStation; }
    int32_t boston() const { return kStations[kBoston].sample; }

    VortTrainEngine* e = nullptr;
};

TEST_F(ArrivalTest, CrossingAZoneAtSixCentimetresASecondIsNoStop) {
    Place(boston(), kZoneFrom - 0.01f, 0.06f);
    std::vector<int32_t> seen;
    while (e->waypointIndex() == boston() && e->position < kZoneTo + 0.1f) {
        runtime.Frame(10 * kFrame);  // ten physics steps
        ASSERT_FALSE(Stopped());
        const bool inside =
            e->waypointIndex() == boston() && e->position >= kZoneFrom && e->position <= kZoneTo;
        seen.push_back(inside ? 1 : 0);
        EXPECT_EQ(e->cityIndex, inside ? static_cast<int32_t>(Cities::Boston) : -1);
        ASSERT_LT(seen.size(), 2000u);
    }
    EXPECT_EQ(seen.back(), 0) << "past the zone";
    EXPECT_GT(std::count(seen.begin(), seen.end(), 1), 0);
    EXPECT_FLOAT_EQ(Fuel(), 9);
    EXPECT_EQ(engine::prefs::GetString(keys::kLastStation), "New_York");
}

TEST_F(ArrivalTest, StandingOneCentimetreBeforeThePlatformIsNoStop) {
    Place(boston(), kZoneFrom - 0.01f, 0);
    Frames(5);
    EXPECT_FALSE(Stopped());
    EXPECT_EQ(e->cityIndex, -1);
}

TEST_F(ArrivalTest, CreepingIntoThePlatformStopsAtOnce) {
    Place(boston(), kZoneFrom - 0.01f, 0.05f);
    int steps = 0;
    while (!Stopped()) {
        ASSERT_LT(steps, 20) << "1 mm a step: the zone is reached on the eleventh";
        runtime.Frame(kFrame);
        ++steps;
    }
    EXPECT_GE(e->position, kZoneFrom);
    EXPECT_LT(e->position, kZoneFrom + 0.001f + 1e-5f) << "no step taken inside the zone";
    EXPECT_EQ(e->cityIndex, static_cast<int32_t>(Cities::Boston));
    EXPECT_EQ(e->LastStation, static_cast<int32_t>(Cities::Boston));
    EXPECT_TRUE(stationHud->activeSelf());
    EXPECT_FALSE(drivingHud->activeSelf());
    for (TrainJoint* wagon : e->convoy)
        EXPECT_FALSE(wagon->IsEnabled());
    EXPECT_FLOAT_EQ(Fuel(), 10);
    EXPECT_EQ(Said("Congratulations! +1 Fuel"), 1);
    EXPECT_EQ(engine::prefs::GetString(keys::kLastStation), "Boston");
    EXPECT_EQ(menu->currentCitie, stations[kBoston]);
    EXPECT_EQ(minimap->LastStation, static_cast<int32_t>(Cities::Boston));
    EXPECT_TRUE(minimap->isInStation) << "the station view of Boston is open";
    EXPECT_TRUE(minimap->canvas->IsEnabled());
}

TEST_F(ArrivalTest, ABackwardsConvoyStopsTheSameWay) {
    Place(boston(), kZoneTo + 0.01f, -0.05f, -1);
    Frames(11);
    EXPECT_TRUE(Stopped());
    EXPECT_LE(e->position, kZoneTo);
    EXPECT_EQ(e->cityIndex, static_cast<int32_t>(Cities::Boston));
    EXPECT_FLOAT_EQ(Fuel(), 10);
}

TEST_F(ArrivalTest, OnlyTheFirstRewardedStopOfAPlayersLifeSchedulesTheAchievement) {
    const std::string achievement = keys::AchievementKey(keys::kAchievementToStation);
    ASSERT_NE(engine::prefs::GetInt(achievement), 1);
    Place(boston(), 5, 0);
    runtime.Frame(kFrame);
    ASSERT_TRUE(Stopped());
    EXPECT_EQ(engine::prefs::GetInt(achievement), 1);
    EXPECT_EQ(Said(StationArrival::kFirstStationMessage), 0) << "3.5 s later";
    Frames(176);
    EXPECT_EQ(Said(StationArrival::kFirstStationMessage), 1);

    // Off again, and into the next station.
    Settle();
    TapDepart();
    Frames(DepartureFrames());
    NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, 4);
    ArriveAt(3);
    ASSERT_TRUE(Stopped());
    Frames(200);
    EXPECT_EQ(Said(StationArrival::kFirstStationMessage), 1);
    EXPECT_EQ(Said("Congratulations! +1 Fuel"), 2);
    EXPECT_FLOAT_EQ(Fuel(), 5) << "every rewarded stop gives one";
}

TEST_F(ArrivalTest, AStationNewToThisSceneButNotToThePlayerGivesNoAchievement) {
    engine::prefs::SetInt(keys::AchievementKey(keys::kAchievementToStation), 1);
    Place(boston(), 5, 0);
    runtime.Frame(kFrame);
    Frames(200);
    EXPECT_EQ(Said(StationArrival::kFirstStationMessage), 0);
    EXPECT_EQ(Said("Congratulations! +1 Fuel"), 1);
}

// Back to the last station from the road: the new locomotive finds itself on a platform on its
// very first step and stops without reward.
TEST_F(ArrivalTest, AFreshLocomotiveOnAPlatformStopsSilently) {
    const float fuel = Fuel();
    menu->ChangeStation(Cities::Boston);
    VortTrainEngine* fresh = Locomotive();
    ASSERT_NE(fresh, e);
    runtime.Frame(kFrame);
    EXPECT_FALSE(fresh->IsEnabled());
    EXPECT_TRUE(hub->isInStation);
    EXPECT_TRUE(stationHud->activeSelf());
    for (TrainJoint* wagon : fresh->convoy)
        EXPECT_FALSE(wagon->IsEnabled());
    EXPECT_FLOAT_EQ(Fuel(), fuel);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(minimap->isInStation) << "no station view";
    EXPECT_EQ(engine::prefs::GetString(keys::kLastStation), "Boston");
    EXPECT_EQ(minimap->LastStation, static_cast<int32_t>(Cities::Boston));
}

}  // namespace
}  // namespace menus_testing
