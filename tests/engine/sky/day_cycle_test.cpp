/*
 * Checks the game clock and the directions of the sun and the moon. A DayCycle keeps an hour from
 * 0 up to but not including 24, which SetHour sets and Advance moves on by seconds of game time.
 * HourInSpan, SunTowards and MoonTowards take plain hours and need no clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sky/day_cycle.h"

using namespace engine;

namespace {

TEST(DayCycleTest, SetHourWrapsIntoTheDay) {
    struct Case {
        float given, expected;
    };
    // The last case is a rounding trap: -1e-7 + 24 rounds to exactly 24 in a float, which would
    // break the upper limit, so the result has to come out as 0.
    for (Case c : {Case{0, 0}, Case{13.25f, 13.25f}, Case{24, 0}, Case{25.5f, 1.5f}, Case{-1, 23},
                   Case{-24, 0}, Case{49, 1}, Case{-1e-7f, 0}}) {
        DayCycle cycle;
        cycle.SetHour(c.given);
        EXPECT_NEAR(cycle.hour(), c.expected, 1e-4f) << "SetHour(" << c.given << ")";
        EXPECT_GE(cycle.hour(), 0);
        EXPECT_LT(cycle.hour(), 24);
    }
}

TEST(DayCycleTest, AnHourSpanIncludesItsStartExcludesItsEndAndMayRunOverMidnight) {
    struct Case {
        float hour, from, until;
        bool inside;
    };
    // When from is greater than until, the span runs over midnight: 20 to 6 holds 23.9 and 0 but
    // not 12. The hour 6 itself is already outside.
    for (Case c : {Case{20, 20, 6, true}, Case{23.9f, 20, 6, true}, Case{0, 20, 6, true},
                   Case{5.99f, 20, 6, true}, Case{6, 20, 6, false}, Case{12, 20, 6, false},
                   Case{19.99f, 20, 6, false}, Case{8, 8, 17, true}, Case{17, 8, 17, false},
                   Case{23, 8, 17, false}}) {
        EXPECT_EQ(HourInSpan(c.hour, c.from, c.until), c.inside)
            << c.hour << " in " << c.from << " to " << c.until;
    }
}

TEST(DayCycleTest, ADayLastsItsLengthOfGameTimeAndWrapsAtMidnight) {
    DayCycle cycle;
    EXPECT_EQ(cycle.dayLengthMinutes, 24);  // one game hour a minute
    cycle.SetHour(10);
    for (int i = 0; i < 60 * 50; ++i)  // one minute in frames of 0.02 s
        cycle.Advance(0.02f);
    // The tolerance is wider than elsewhere because 3000 small float steps add up their rounding
    // errors.
    EXPECT_NEAR(cycle.hour(), 11, 1e-3f);

    cycle.SetHour(23.5f);
    cycle.Advance(60);  // an hour later it is half past midnight
    EXPECT_NEAR(cycle.hour(), 0.5f, 1e-4f);

    cycle.dayLengthMinutes = 12;  // twice as fast
    // A 12 minute day passes 2 hours in 60 seconds, so 0.5 becomes 2.5.
    cycle.Advance(60);
    EXPECT_NEAR(cycle.hour(), 2.5f, 1e-4f);
}

TEST(DayCycleTest, NoTimeOrNoDayLengthHoldsTheHour) {
    DayCycle cycle;
    cycle.SetHour(8);
    cycle.Advance(0);
    cycle.Advance(-30);  // a paused game never turns the clock back
    EXPECT_EQ(cycle.hour(), 8);
    // A length of zero gives no usable rate, so the clock stands still however much time passes.
    cycle.dayLengthMinutes = 0;
    cycle.Advance(1000);
    EXPECT_EQ(cycle.hour(), 8);
}

TEST(DayCycleTest, TheSunRisesInTheEastStandsSouthAtNoonAndIsDownAtMidnight) {
    Vector3 noon = SunTowards(12), midnight = SunTowards(0);
    EXPECT_GT(noon.y, 0.7f);
    EXPECT_LT(noon.z, -0.5f);  // south
    EXPECT_NEAR(noon.x, 0, 1e-5f);
    // Midnight mirrors noon: the sun is as far below the horizon as it was above it.
    EXPECT_NEAR(midnight.y, -noon.y, 1e-5f);
    Vector3 dawn = SunTowards(6), dusk = SunTowards(18);
    EXPECT_NEAR(dawn.y, 0, 1e-5f);
    EXPECT_NEAR(dawn.x, 1, 1e-5f);  // east
    EXPECT_NEAR(dusk.y, 0, 1e-5f);
    EXPECT_NEAR(dusk.x, -1, 1e-5f);
    // Climbing all morning, sinking all afternoon.
    for (float h = 6; h < 12; h += 0.5f)
        EXPECT_LT(SunTowards(h).y, SunTowards(h + 0.5f).y) << h;
    for (float h = 12; h < 18; h += 0.5f)
        EXPECT_GT(SunTowards(h).y, SunTowards(h + 0.5f).y) << h;
    // The result is used as a direction, so it must have length 1 at night as well.
    for (float h = 0; h < 24; h += 1.5f)
        EXPECT_NEAR(SunTowards(h).Magnitude(), 1, 1e-5f);
}

TEST(DayCycleTest, TheMoonIsUpAtNightAndDownAtNoon) {
    // The limits differ on purpose of no symmetry being required: the moon must stand above 0.6 at
    // 1 o'clock but only above 0.3 at 23.
    EXPECT_GT(MoonTowards(1).y, 0.6f);
    EXPECT_GT(MoonTowards(23).y, 0.3f);
    EXPECT_LT(MoonTowards(12).y, -0.3f);
}

}  // namespace
