/*
 * Checks the table of safe curve speeds per locomotive model, first as text and then against the
 * trial that decides whether a locomotive tips. The table tests write, parse and read small
 * hand-made tables and look at the error messages. The trial tests search for the tipping speed on
 * an artificial circle, where the answer must be consistent with single runs just below and above
 * it. The packaged tests load the shipped table, layout and path, and rerun the trial at the
 * stored speeds, so a change to the path, the locomotive settings or the tipping rule can make
 * them fail until the table agrees again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "game/track/locomotive_settings.h"
#include "game/track/locomotive_settings_curve_speeds.h"
#include "game/track/locomotive_settings_trial.h"
#include "game/track/track_path_source.h"
#include "game/world/railway_world.h"
#include "tests/game/loco/loco_fixtures.h"

namespace railmoor {
namespace {

using Model = Train::TrainModels;

BoardCurveSpeed SampleBoard() {
    BoardCurveSpeed board;
    board.trackDistance = 1234.5f;
    board.movementDirection = -1;
    board.curveRadius = 180;
    board.curve = {1000.25f, 1100.5f};
    for (size_t m = 0; m < kLocomotiveModels; ++m)
        board.safeSpeeds[m] = 10.25f + static_cast<float>(m);
    return board;
}

TEST(CurveSpeedsTableTest, WritesAndReadsBack) {
    CurveSpeeds speeds;
    speeds.boards = {SampleBoard(), SampleBoard()};
    // Both boards stand at the same distance, so only the direction can tell them apart in Find
    // below.
    speeds.boards[1].movementDirection = 1;
    speeds.curves = {SampleBoard()};
    speeds.curves[0].curve = {3000, 3050.5f};
    std::string error;
    auto parsed = engine::json::Parse(WriteCurveSpeeds(speeds), error);
    ASSERT_TRUE(parsed) << error;
    CurveSpeeds back;
    ASSERT_TRUE(ReadCurveSpeeds(*parsed, back, error)) << error;
    ASSERT_EQ(back.boards.size(), 2u);
    EXPECT_EQ(back.boards[0].movementDirection, -1);
    EXPECT_EQ(back.boards[1].movementDirection, 1);
    EXPECT_EQ(back.boards[0].curve.to, 1100.5f);
    EXPECT_EQ(back.boards[0].SafeSpeed(Model::_4268), 19.25f);
    // Find accepts a distance that is slightly off: 1235 is 0.5 from the stored 1234.5 and
    // matches, while 1236 is 1.5 away and does not.
    EXPECT_EQ(back.Find(1235, -1), &back.boards[0]);
    EXPECT_EQ(back.Find(1235, 1), &back.boards[1]);
    EXPECT_EQ(back.Find(1236, -1), nullptr);
    ASSERT_EQ(back.curves.size(), 1u);
    EXPECT_EQ(back.curves[0].curve.to, 3050.5f);
    EXPECT_EQ(back.curves[0].SafeSpeed(Model::LK14), 11.25f);
}

TEST(CurveSpeedsTableTest, ATableWithoutTheLinesCurvesReadsWithBoardsOnly) {
    std::string error;
    auto parsed = engine::json::Parse(R"({"boards": []})", error);
    ASSERT_TRUE(parsed) << error;
    CurveSpeeds back;
    // Filled beforehand so that the test shows the reader emptying old curves when the text has no
    // "curves" member, rather than leaving them in place.
    back.curves.resize(2);
    ASSERT_TRUE(ReadCurveSpeeds(*parsed, back, error)) << error;
    EXPECT_TRUE(back.curves.empty());
}

TEST(CurveSpeedsTableTest, ReadingNamesTheMemberAtFault) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text is valid JSON with a fault in its content, and the fragment must occur in the
    // message. Faults inside an entry carry the array name and index, as in "boards[0]:
    // trackDistance". A direction of 0 is refused, and a speed list that stops after LK06 is
    // reported by the next model, LK14.
    const Case cases[] = {
        {R"({})", "boards"},
        {R"({"boards": [{"movementDirection": 0, "safeSpeeds": {}}]})", "movementDirection"},
        {R"({"boards": [{"movementDirection": 1}]})", "safeSpeeds"},
        {R"({"boards": [{"safeSpeeds": {"LK06": 1}}]})", "LK14: missing"},
        {R"({"boards": [{"trackDistance": "far"}]})", "boards[0]: trackDistance"},
        {R"({"boards": [], "curves": 3})", "curves: expected an array"},
        {R"({"boards": [], "curves": [{"curveTo": "end"}]})", "curves[0]: curveTo"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto parsed = engine::json::Parse(c.text, error);
        ASSERT_TRUE(parsed) << c.text;
        CurveSpeeds out;
        EXPECT_FALSE(ReadCurveSpeeds(*parsed, out, error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
    }
}

// A circle of 60 m: every stretch of it is one long curve.
class CurveTrialTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;
    TrainPath path = loco_fixtures::Circle(120, 60);
};

TEST_F(CurveTrialTest, TheSafeSpeedIsWhereTippingBegins) {
    CurveTrial trial(path, Model::TE10M, SettingsFor(Model::TE10M));
    // The circle measures about 377 m round (120 chords of about 3.14 m), so this stretch is about
    // 188 m of unbroken curve.
    const TrackStretch half{0, trial.loopLength() / 2};
    for (int32_t direction : {1, -1}) {
        SCOPED_TRACE(direction);
        float safe = trial.SafeSpeed(half, direction, 8, 40, 0.05f);
        // A result strictly inside the bracket proves that the search found a real threshold;
        // either end would mean that the whole bracket tips or holds.
        ASSERT_GT(safe, 8);
        ASSERT_LT(safe, 40);
        EXPECT_FALSE(trial.Tips(half, safe, direction));
        EXPECT_FALSE(trial.Tips(half, 0.5f * safe, direction));
        // The last argument of the search is its resolution: the returned speed holds, and one
        // such step of 0.05 above it already tips.
        EXPECT_TRUE(trial.Tips(half, safe + 0.05f, direction));
    }
    // A steadier model takes the same curve faster.
    float before = trial.SafeSpeed(half, 1, 8, 40, 0.05f);
    // This changes the trial in place, so the speed with the normal stability has to be measured
    // before it.
    trial.SetStability(SettingsFor(Model::TE10M).stability * 4);
    EXPECT_GT(trial.SafeSpeed(half, 1, 8, 40, 0.05f), before);
}

TEST_F(CurveTrialTest, ABracketThatHoldsOrTipsThroughoutGivesItsEnds) {
    CurveTrial trial(path, Model::LS08, SettingsFor(Model::LS08));
    const TrackStretch half{0, trial.loopLength() / 2};
    // When the whole bracket holds the answer is its upper end, 7. When all of it tips the answer
    // is the lower end, 100, which is then not a speed that holds, so callers must choose a
    // bracket that encloses the threshold.
    EXPECT_EQ(trial.SafeSpeed(half, 1, 6, 7, 0.05f), 7);
    EXPECT_EQ(trial.SafeSpeed(half, 1, 100, 120, 0.05f), 100);
}

// The packaged table against the packaged line: one entry per warning board, speeds that meet
// the tuning goals, and a spot check with the real convoy steps.
class PackagedCurveSpeedsTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests can use the table,
    // layout and path without checking them again. The layout is copied because the loaded world
    // is gone when this returns.
    void SetUp() override {
        std::string error;
        auto table = LoadCurveSpeeds(error);
        ASSERT_TRUE(table) << error;
        speeds = *table;
        auto world = LoadRailwayWorld(error);
        ASSERT_TRUE(world) << error;
        layout = world->layout;
        path = LoadTrackPath();
        ASSERT_GE(path.size(), 3u);
    }

    engine::Runtime runtime;
    CurveSpeeds speeds;
    RailwayLayout layout;
    TrainPath path;
};

TEST_F(PackagedCurveSpeedsTest, EveryWarningBoardHasTheSafeSpeedOfTheCurveAhead) {
    ASSERT_FALSE(layout.warningBoards.empty());
    EXPECT_EQ(speeds.boards.size(), layout.warningBoards.size());
    for (const WarningBoard& board : layout.warningBoards) {
        const BoardCurveSpeed* entry = speeds.Find(board.trackDistance, board.movementDirection);
        ASSERT_NE(entry, nullptr) << board.trackDistance;
        // The end of the curve that the train meets first: its start when running up the line, its
        // far end when running down.
        float entryPoint = board.movementDirection > 0 ? entry->curve.from : entry->curve.to;
        // Multiplying by the direction makes the distance ahead positive both ways: a board at 500
        // facing down the line with a curve ending at 400 gives (400 - 500) x -1 = 100.
        EXPECT_NEAR(
            (entryPoint - board.trackDistance) * static_cast<float>(board.movementDirection),
            board.distanceToCurve, 10)
            << board.trackDistance;
        for (size_t m = 0; m < kLocomotiveModels; ++m) {
            float top = SettingsFor(static_cast<Model>(m)).TopSpeed();
            // Below top speed, so that the board warns of a real limit for every model, yet above
            // 60% of it, so that no curve forces a crawl.
            EXPECT_LT(entry->safeSpeeds[m], top) << board.trackDistance << " model " << m;
            EXPECT_GT(entry->safeSpeeds[m], 0.6f * top) << board.trackDistance << " model " << m;
        }
    }
}

TEST_F(PackagedCurveSpeedsTest, TheSmallSteamEngineHoldsJustBelowItsBoardSpeedAndTipsAbove) {
    CurveTrial trial(path, Model::LS08, SettingsFor(Model::LS08));
    for (const BoardCurveSpeed& board : speeds.boards) {
        SCOPED_TRACE(board.trackDistance);
        float safe = board.SafeSpeed(Model::LS08);
        // Together the two runs pin the real threshold to within 0.1 of the stored speed on either
        // side.
        EXPECT_FALSE(trial.Tips(board.curve, safe - 0.1f, board.movementDirection));
        EXPECT_TRUE(trial.Tips(board.curve, safe + 0.1f, board.movementDirection));
    }
}

TEST_F(PackagedCurveSpeedsTest, EveryCurveOfTheLineHasItsSafeSpeedInBothDirections) {
    ASSERT_FALSE(speeds.curves.empty());
    // Halving rounds down, but entries that all point up or down cannot pass with an odd total: 7
    // would need exactly 3 each way.
    for (int32_t direction : {1, -1})
        EXPECT_EQ(std::count_if(speeds.curves.begin(), speeds.curves.end(),
                                [direction](const BoardCurveSpeed& c) {
                                    return c.movementDirection == direction;
                                }),
                  static_cast<long>(speeds.curves.size() / 2));
    // A board's curve is one of them, with the same figures.
    for (const BoardCurveSpeed& board : speeds.boards) {
        // The match on the curve's start is exact, so both lists must carry the same figure and
        // not one computed separately with other rounding.
        auto same = std::find_if(speeds.curves.begin(), speeds.curves.end(),
                                 [&board](const BoardCurveSpeed& c) {
                                     return c.movementDirection == board.movementDirection &&
                                            c.curve.from == board.curve.from;
                                 });
        ASSERT_NE(same, speeds.curves.end()) << board.trackDistance;
        EXPECT_EQ(same->safeSpeeds, board.safeSpeeds) << board.trackDistance;
    }
    for (const BoardCurveSpeed& curve : speeds.curves)
        for (size_t m = 0; m < kLocomotiveModels; ++m)
            EXPECT_GT(curve.safeSpeeds[m], 0.6f * SettingsFor(static_cast<Model>(m)).TopSpeed())
                << curve.curve.from << " model " << m;
}

TEST_F(PackagedCurveSpeedsTest, TheBulletTrainTipsInTheCurveWithoutABoardThatLimitsItMost) {
    // Points into speeds.curves, which must not change while it is in use. On a tie the first
    // curve stays, because only a strictly lower speed replaces it.
    const BoardCurveSpeed* tightest = nullptr;
    for (const BoardCurveSpeed& curve : speeds.curves)
        if (!speeds.Find(curve.trackDistance, curve.movementDirection) &&
            (!tightest ||
             curve.SafeSpeed(Model::BULLET_TRAIN) < tightest->SafeSpeed(Model::BULLET_TRAIN)))
            tightest = &curve;
    ASSERT_NE(tightest, nullptr);
    float safe = tightest->SafeSpeed(Model::BULLET_TRAIN);
    // The limit must lie below top speed, or the train could never go fast enough to tip here.
    ASSERT_LT(safe, SettingsFor(Model::BULLET_TRAIN).TopSpeed());
    CurveTrial trial(path, Model::BULLET_TRAIN, SettingsFor(Model::BULLET_TRAIN));
    EXPECT_FALSE(trial.Tips(tightest->curve, safe - 0.1f, tightest->movementDirection));
    EXPECT_TRUE(trial.Tips(tightest->curve, safe + 0.1f, tightest->movementDirection));
}

}  // namespace
}  // namespace railmoor
