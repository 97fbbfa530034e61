// The station scene controller: first start, spawning at a station on the track path, train
// changes at a station, station changes, the camera and the fade.
#include <gtest/gtest.h>

#include <cmath>

#include "game/menus/button_change_station.h"
#include "tests/game/menus/free_play_fixture.h"

namespace menus_testing {
namespace {

using keys::kFirstTime;
using keys::kLastConvoy;
using keys::kLastDirection;
using keys::kLastStation;

// The heading of segment i of the circle: the chord from angle 9 i to 9 (i + 1) degrees runs
// along the tangent at the mid angle, 90 degrees on from it.
float SegmentYaw(int i) {
    return std::fmod(90.0f + 9.0f * static_cast<float>(i) + 4.5f, 360.0f);
}

float Yaw(const engine::Transform& t) {
    return t.eulerAngles().y;
}

using SpawnTest = FreePlayTest;

TEST_F(SpawnTest, FirstStartWithAnEmptyStoreStandsTheLs08AtNewYorkRunningBackwards) {
    StartScene();
    EXPECT_EQ(engine::prefs::GetString(kLastConvoy), "LS08");
    EXPECT_EQ(engine::prefs::GetString(kLastStation), "New_York");
    EXPECT_EQ(engine::prefs::GetInt(kFirstTime), 1);

    ASSERT_NE(menu->selecteTrainObject, nullptr);
    EXPECT_EQ(menu->selecteTrainObject->name(), "Convoy/CONVOY_LS08");
    EXPECT_EQ(menu->currentCitie, stations[0]);
    const engine::Transform& point = *stations[0]->ConvoyPointPos;
    EXPECT_LT(Vector3::Distance(menu->selecteTrainObject->transform().position(), point.position()),
              1e-4f);

    VortTrainEngine* locomotive = Locomotive();
    ASSERT_NE(locomotive, nullptr);
    EXPECT_EQ(locomotive->movementDirection, -1);
    EXPECT_EQ(locomotive->waypointIndex(), kStations[0].sample);
    EXPECT_NEAR(locomotive->position, kConvoyPointOffset, 1e-3f);
    EXPECT_EQ(locomotive->waypoints, &menu->waypoints);
    EXPECT_EQ(menu->waypoints.size(), static_cast<std::size_t>(kSamples));
    EXPECT_EQ(menu->Wagons, &Convoys().SelectedTrain().WagonAttachedList)
        << "the train's own slots, not a copy";
    // The LS08's tender car is coupled behind it.
    ASSERT_EQ(locomotive->convoy.size(), 1u);
    EXPECT_FLOAT_EQ(locomotive->convoy[0]->wagonMass, 0);
}

TEST_F(SpawnTest, ASceneWithoutStationsLeavesTheSavedStationAlone) {
    engine::prefs::SetString(kLastConvoy, "LS08");
    engine::prefs::SetString(kLastStation, "Chicago");
    withStations = false;
    engine::LogCapture log;
    StartScene();
    EXPECT_EQ(engine::prefs::GetString(kLastStation), "Chicago");
    EXPECT_EQ(menu->currentCitie, nullptr);
    EXPECT_TRUE(log.Contains("no station with a convoy point"));
}

struct StoredDirection {
    bool stored;
    int32_t value;
    int32_t expected;
    // Neither -1 nor 1: one error line, and the default is stored instead.
    bool nonsense;
};

class StoredDirectionTest : public FreePlayTest,
                            public ::testing::WithParamInterface<StoredDirection> {};

TEST_P(StoredDirectionTest, DecidesTheFirstSpawn) {
    if (GetParam().stored)
        engine::prefs::SetInt(kLastDirection, GetParam().value);
    engine::LogCapture log;
    StartScene();
    EXPECT_EQ(Locomotive()->movementDirection, GetParam().expected);
    EXPECT_EQ(log.ErrorCount(), GetParam().nonsense ? 1 : 0);
    if (GetParam().nonsense) {
        EXPECT_EQ(engine::prefs::GetInt(kLastDirection), -1);
    }
    menu->ChangeStation(Cities::Boston);
    EXPECT_EQ(log.ErrorCount(), GetParam().nonsense ? 1 : 0) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    AbsentZeroOrSigned, StoredDirectionTest,
    ::testing::Values(StoredDirection{false, 0, -1, false}, StoredDirection{true, 0, -1, true},
                      StoredDirection{true, 1, 1, false}, StoredDirection{true, -1, -1, false},
                      StoredDirection{true, 5, -1, true}, StoredDirection{true, -2, -1, true}));

TEST_F(SpawnTest, ADirectionStoredAsTextIsTheDefaultWithOneLine) {
    engine::prefs::SetString(kLastDirection, "forwards");
    engine::LogCapture log;
    StartScene();
    EXPECT_EQ(Locomotive()->movementDirection, -1);
    EXPECT_EQ(log.Count("\"forwards\""), 1);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(SpawnTest, AStoredSecondStartKeepsTheStoredStationAndTrainKeys) {
    engine::prefs::SetString(kLastConvoy, "181");
    engine::prefs::SetString(kLastStation, "Boston");
    engine::prefs::SetInt(kFirstTime, 1);
    StartScene();
    EXPECT_EQ(engine::prefs::GetString(kLastConvoy), "181");
    EXPECT_EQ(menu->currentCitie, stations[2]);
    EXPECT_EQ(Locomotive()->waypointIndex(), kStations[2].sample);
}

TEST_F(SpawnTest, AStationNameNoSceneHoldsFallsBackToNewYorkAndStoresIt) {
    engine::prefs::SetString(kLastConvoy, "LS08");
    engine::prefs::SetString(kLastStation, "Atlantis");
    engine::LogCapture log;
    StartScene();
    EXPECT_EQ(menu->currentCitie, stations[0]);
    EXPECT_EQ(engine::prefs::GetString(kLastStation), "New_York");
    EXPECT_EQ(log.Count("\"Atlantis\""), 1);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(SpawnTest, CheckStationTakesExactMemberNamesOnly) {
    StartScene();
    menu->CheckStation("boston");
    EXPECT_EQ(menu->currentCitie, stations[0]);
    menu->CheckStation("Boston");
    EXPECT_EQ(menu->currentCitie, stations[2]);
}

TEST_F(SpawnTest, TheCameraEndsTwentyUnitsAboveTheConvoyAfterEverySpawn) {
    StartScene();
    auto expectAbove = [&] {
        const Vector3 convoy = menu->selecteTrainObject->transform().position();
        EXPECT_LT(Vector3::Distance(camera->transform().position(), convoy + Vector3{0, 20, 0}),
                  1e-4f);
    };
    expectAbove();
    menu->ChangeStation(Cities::Las_Vegas);
    expectAbove();
    Settle();
    TapTrain(Train::TrainModels::_181);
    expectAbove();
}

// A train change at the station: the new locomotive takes the old one's cursor and direction,
// and its heading is blended between the segment's start and the next sample in its direction,
// with wrap-around at both ends of the path.
struct TrainChange {
    int32_t segment;
    int32_t direction;
    float fraction;
    float expectedYaw;  // from SegmentYaw: 9 degrees a segment
};

class TrainChangeTest : public FreePlayTest, public ::testing::WithParamInterface<TrainChange> {};

TEST_P(TrainChangeTest, KeepsTheCursorAndDirectionAndBlendsTheHeading) {
    const TrainChange& c = GetParam();
    StartScene();
    Settle();
    VortTrainEngine* old = Locomotive();
    old->SetWaypointIndex(c.segment);
    old->movementDirection = c.direction;
    old->position = c.fraction * path[static_cast<std::size_t>(c.segment)].distance;
    TapTrain(Train::TrainModels::_181);
    VortTrainEngine* fresh = Locomotive();
    ASSERT_NE(fresh, old);
    EXPECT_EQ(menu->selecteTrainObject->name(), "Convoy/CONVOY_181");
    EXPECT_EQ(fresh->waypointIndex(), c.segment);
    EXPECT_EQ(fresh->movementDirection, c.direction);
    EXPECT_FLOAT_EQ(fresh->position, old->position);
    EXPECT_NEAR(Yaw(fresh->transform()), std::fmod(c.expectedYaw + 360.0f, 360.0f), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    AroundThePath, TrainChangeTest,
    ::testing::Values(TrainChange{kSamples - 1, 1, 0.25f,
                                  SegmentYaw(kSamples - 1) + 9 * 0.25f},   // to sample 0
                      TrainChange{0, -1, 0.5f, SegmentYaw(0) - 9 * 0.5f},  // to the last sample
                      TrainChange{5, 1, 0.75f, SegmentYaw(5) + 9 * 0.75f},
                      TrainChange{5, -1, 0.75f, SegmentYaw(5) - 9 * 0.75f}));

TEST_F(SpawnTest, ChangeStationReadsTheStoredDirectionAndIgnoresTheOldLocomotive) {
    StartScene();
    GameObject* buttonObject = engine::CreateGameObject("Boston button");
    auto* button = buttonObject->AddComponent<ButtonChangeStation>();
    button->cities = Cities::Las_Vegas;
    button->txtCityName = buttonObject->AddComponent<engine::Text>();
    runtime.Frame(0);
    EXPECT_EQ(button->txtCityName->text, "Las_Vegas") << "the member name as it stands";
    button->cities = Cities::Boston;

    Locomotive()->movementDirection = 1;
    Locomotive()->SetWaypointIndex(7);
    engine::prefs::SetInt(kLastDirection, -1);
    engine::LogCapture log;
    buttonObject->SendMessage("OnButtonClicked");
    EXPECT_TRUE(log.Contains("cities: Boston"));
    EXPECT_EQ(menu->currentCitie, stations[2]);
    EXPECT_EQ(Locomotive()->movementDirection, -1);
    EXPECT_EQ(Locomotive()->waypointIndex(), kStations[2].sample);
    EXPECT_NEAR(Locomotive()->position, kConvoyPointOffset, 1e-3f);
    EXPECT_EQ(engine::prefs::GetString(kLastStation), "New_York")
        << "only a station stop writes the last station";

    engine::prefs::SetInt(kLastDirection, 1);
    menu->ChangeStation(Cities::Las_Vegas);
    EXPECT_EQ(Locomotive()->movementDirection, 1);
    EXPECT_EQ(Locomotive()->waypointIndex(), kStations[3].sample);
}

TEST_F(SpawnTest, TheOldConvoyIsGoneByTheNextFrame) {
    StartScene();
    GameObject* old = menu->selecteTrainObject;
    menu->ChangeStation(Cities::Boston);
    runtime.Frame(0);
    EXPECT_EQ(engine::FindObjectsOfType<VortTrainEngine>().size(), 1u);
    EXPECT_NE(menu->selecteTrainObject, old);
}

// A convoy spawned at a platform stands still, disabled, facing the way it will run, until the
// departure: a grade under it does not roll it away, and its first steps do not turn it round.
struct StandingStart {
    int32_t direction;
    bool trainChange;  // a second locomotive, spawned by a train button at the station
};

class StandingStartTest : public FreePlayTest,
                          public ::testing::WithParamInterface<StandingStart> {};

TEST_P(StandingStartTest, StaysStillAndKeepsItsHeadingThroughTheFirstSteps) {
    const StandingStart& c = GetParam();
    engine::prefs::SetInt(kLastDirection, c.direction);
    StartScene();
    if (c.trainChange) {
        Settle();
        TapTrain(Train::TrainModels::_181);
        runtime.Frame(kFrame);
    }
    VortTrainEngine* locomotive = Locomotive();
    ASSERT_EQ(locomotive->movementDirection, c.direction);
    const int32_t i = kStations[0].sample;
    const float along = 9.0f * kConvoyPointOffset / path[i].distance;
    const float running = c.direction < 0 ? 180.0f : 0.0f;
    const float heading = std::fmod(SegmentYaw(i) + along + running, 360.0f);
    EXPECT_NEAR(Yaw(locomotive->transform()), heading, 0.01f) << "facing its way at once";
    EXPECT_FALSE(locomotive->IsEnabled());
    for (TrainJoint* wagon : locomotive->convoy)
        EXPECT_FALSE(wagon->IsEnabled());
    EXPECT_TRUE(stationHud->activeSelf());

    // A grade that would roll a running convoy away.
    for (TrainPathItem& sample : menu->waypoints)
        sample.inclination = 0.2f;
    const Vector3 standing = locomotive->transform().position();
    Settle();
    EXPECT_LT(Vector3::Distance(locomotive->transform().position(), standing), 1e-4f);
    EXPECT_NEAR(Yaw(locomotive->transform()), heading, 0.01f);

    for (TrainPathItem& sample : menu->waypoints)
        sample.inclination = 0;
    TapDepart();
    Frames(5);
    ASSERT_TRUE(locomotive->IsEnabled());
    EXPECT_NEAR(Yaw(locomotive->transform()), heading, 0.01f) << "no turn on the first steps";
}

INSTANTIATE_TEST_SUITE_P(BothWays, StandingStartTest,
                         ::testing::Values(StandingStart{-1, false}, StandingStart{1, false},
                                           StandingStart{-1, true}, StandingStart{1, true}));

// Watches the fade image once per frame, after every frame tick.
struct FadeWatch : engine::Component {
    engine::Image* image = nullptr;
    std::vector<float> alphas;
    std::vector<bool> blocking;
    void LateUpdate() override {
        alphas.push_back(image->color.a);
        blocking.push_back(image->raycastTarget);
    }
};

// Sets the target frame rate for one test.
struct TargetFrameRate {
    explicit TargetFrameRate(int fps) : saved(engine::Application::targetFrameRate()) {
        engine::Application::SetTargetFrameRate(fps);
    }
    ~TargetFrameRate() { engine::Application::SetTargetFrameRate(saved); }
    int saved;
};

TEST_F(SpawnTest, FadeIsBlackForAFifthOfASecondThenClearsInTwentyFiveFrames) {
    StartScene();
    // Frames at the target frame rate (set by the toolkit hub at the start) take one step each.
    TargetFrameRate rate(static_cast<int>(std::lround(1 / kFrame)));
    Settle();
    auto* watch = engine::CreateGameObject("Watch")->AddComponent<FadeWatch>();
    watch->image = fade;
    menu->ChangeStation(Cities::Boston);
    const float started = engine::Time::time();
    int black = 0;
    for (;;) {
        runtime.Frame(kFrame);
        if (watch->alphas.back() != 1)
            break;
        EXPECT_TRUE(watch->blocking.back());
        ASSERT_LT(++black, 20);
    }
    const float waited = engine::Time::time() - started;
    EXPECT_GE(waited, 0.2f - 1e-4f);
    EXPECT_LT(waited, 0.2f + kFrame + 1e-4f) << "the clearing starts right after 0.2 s";
    Frames(25);
    const std::vector<float> alphas(watch->alphas.end() - 26, watch->alphas.end());
    const std::vector<bool> blocking(watch->blocking.end() - 26, watch->blocking.end());
    for (std::size_t i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(alphas[i], static_cast<float>(10 * (24 - i)) / 255.0f, 1e-6f);
        EXPECT_TRUE(blocking[i]);
    }
    EXPECT_FLOAT_EQ(alphas[25], 0);
    EXPECT_FALSE(blocking[25]) << "the image lets the pointer through once clear";
}

TEST_F(SpawnTest, OnSlowFramesTheFadeStillEndsOnTime) {
    // A software renderer's frames: a quarter of a second each, at a target of 60 a second. The
    // fade takes 0.2 s + 25/60 s whatever the frame rate, skipping steps.
    StartScene();
    TargetFrameRate rate(60);
    Settle();
    auto* watch = engine::CreateGameObject("Watch")->AddComponent<FadeWatch>();
    watch->image = fade;
    menu->ChangeStation(Cities::Boston);
    constexpr float kSlowFrame = 0.25f;
    const float started = engine::Time::unscaledTime();
    int frames = 0;
    do {
        runtime.Frame(kSlowFrame);
        ASSERT_LT(++frames, 10) << "still blocking after " << frames << " slow frames";
    } while (watch->blocking.back());
    const float blocked = engine::Time::unscaledTime() - started;
    // Frames that end inside a wait cost up to one frame each: the black, the last step, and
    // the watch seeing the change one frame late.
    EXPECT_LE(blocked, 0.2f + 25.0f / 60.0f + 3 * kSlowFrame);
    EXPECT_FLOAT_EQ(watch->alphas.back(), 0);
    for (size_t i = 1; i < watch->alphas.size(); ++i)
        EXPECT_LE(watch->alphas[i], watch->alphas[i - 1]) << "the fade never darkens again";
    EXPECT_LT(watch->alphas.size(), 25u) << "slow frames skip steps";
}

}  // namespace
}  // namespace menus_testing
