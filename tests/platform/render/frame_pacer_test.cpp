/*
 * Checks the wait left in a frame for a given elapsed time and target rate, and the length a pacer
 * reports for its first tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/frame_pacer.h"

using engine::FramePacer;

TEST(FramePacerTest, SleepsOnlyTheRestOfAFrameAtTheTargetRate) {
    struct Case {
        double elapsed;
        int fps;
        double rest;
    };
    // At 60 fps a frame lasts 16.7 ms, so 5 ms of work leaves 11.7; 20 ms leaves 0, not a negative
    // wait.
    const std::vector<Case> cases = {
        {0.0, 60, 1.0 / 60},
        {0.005, 60, 1.0 / 60 - 0.005},
        {0.010, 30, 1.0 / 30 - 0.010},
        {0.020, 60, 0},
        {1.0 / 60, 60, 0},
        {0.001, 0, 0},
        {0.001, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FramePacer::RemainingSeconds(c.elapsed, c.fps), c.rest, 1e-12)
            << c.elapsed << " s at " << c.fps;
}

TEST(FramePacerTest, FirstTickCountsOneFrameAtTheTarget) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.Tick(30), 1.0 / 30);
    FramePacer unpaced;
    EXPECT_DOUBLE_EQ(unpaced.Tick(0), 1.0 / 60);
    EXPECT_GE(pacer.Tick(30), 0.0) << "later ticks measure real time";
}
