/*
 * Checks the table of quality levels and the settings in force, which are chosen from it. Setting
 * a level brings that level's values into force, while anti-aliasing can also be changed by itself
 * or left alone during a switch. The tests read the table through Level() and the values in force
 * through current() and antiAliasing(). All of this is static, so the fixture resets it after each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/quality_settings.h"

using namespace engine;

namespace {

// Without the reset a level set by one test would carry over, and the test of the starting level
// would depend on the order of running.
class QualityTest : public ::testing::Test {
  protected:
    void TearDown() override { QualitySettings::Reset(); }
};

}  // namespace

TEST_F(QualityTest, StartsAtTheAutomaticLevelWhichDrawsLikeLevelThree) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    const QualityLevel& automatic = QualitySettings::current();
    const QualityLevel& good = QualitySettings::Level(3);
    EXPECT_EQ(automatic.drawDistance, good.drawDistance);
    EXPECT_EQ(automatic.shadows, good.shadows);
    EXPECT_EQ(automatic.antiAliasing, good.antiAliasing);
}

TEST_F(QualityTest, HigherLevelsNeverDrawLessAndShadowsStartAtThree) {
    // Stops at 5 because level 6, the automatic one, draws like level 3 and would break the strict
    // growth of the draw distance.
    for (int level = 0; level <= 5; ++level) {
        const QualityLevel& q = QualitySettings::Level(level);
        EXPECT_EQ(q.shadows, level >= 3) << level;
        EXPECT_GT(q.particleBudget, 0) << level;
        EXPECT_LE(q.particleBudget, 1) << level;
        if (level == 0)
            continue;
        const QualityLevel& below = QualitySettings::Level(level - 1);
        EXPECT_GT(q.drawDistance, below.drawDistance) << level;
        EXPECT_GE(q.particleBudget, below.particleBudget) << level;
        EXPECT_GE(q.antiAliasing, below.antiAliasing) << level;
        EXPECT_GE(q.terrainDetail, below.terrainDetail) << level;
        EXPECT_GE(q.renderScale, below.renderScale) << level;
    }
}

TEST_F(QualityTest, OnlyTheTwoLowestLevelsTradeResolution) {
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        float scale = QualitySettings::Level(level).renderScale;
        if (level < 2) {
            EXPECT_GE(scale, 0.5f) << level;
            EXPECT_LT(scale, 1) << level;
        } else {
            EXPECT_EQ(scale, 1) << level;
        }
    }
}

TEST_F(QualityTest, SetQualityLevelSwitchesTheSettingsAndClampsTheLevel) {
    struct Case {
        int asked, level;
    };
    // Out-of-range levels go to the nearest end: -3 to 0, and 9 to 6, the automatic level.
    for (Case c : std::vector<Case>{{0, 0}, {5, 5}, {-3, 0}, {9, 6}, {6, 6}}) {
        QualitySettings::SetQualityLevel(c.asked);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level) << c.asked;
        EXPECT_EQ(QualitySettings::current().drawDistance,
                  QualitySettings::Level(c.level).drawDistance)
            << c.asked;
    }
}

TEST_F(QualityTest, AntiAliasingChangesApplyToTheSettingsInForceOnly) {
    QualitySettings::SetQualityLevel(5);
    QualitySettings::SetAntiAliasing(0);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    EXPECT_EQ(QualitySettings::Level(5).antiAliasing, 4) << "the table keeps its value";
    QualitySettings::SetQualityLevel(4);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4) << "a new level brings its own";
}

TEST_F(QualityTest, CheapSwitchesKeepTheAntiAliasingInForce) {
    QualitySettings::SetQualityLevel(0);
    // The false leaves anti-aliasing as level 0 set it, at 0.
    QualitySettings::SetQualityLevel(5, false);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    EXPECT_TRUE(QualitySettings::current().shadows) << "the rest of level 5 applies";
    // Asking for the level already in force still applies its anti-aliasing when the second
    // argument is true.
    QualitySettings::SetQualityLevel(5, true);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
}

TEST_F(QualityTest, AntiAliasingRoundsDownToASupportedSampleCount) {
    struct Case {
        int asked, samples;
    };
    // The result is the largest of 0, 2, 4 and 8 that is not above the number asked for, so 7
    // gives 4; negative numbers give 0.
    for (Case c : std::vector<Case>{
             {-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {32, 8}}) {
        QualitySettings::SetAntiAliasing(c.asked);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.samples) << c.asked;
    }
}
