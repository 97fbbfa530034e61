/*
 * Checks which quality level the loading scene picks for a device, and when it picks one at all.
 * The device has to be set before EnterLoadingScene, because the choice is made while the
 * component wakes and starts. It is made only while the level is still the automatic one, which
 * the fixture restores for each test; a level already set is kept. Either way the level in force
 * ends the version line after a Q.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "loading_fixture.h"

namespace railmoor::testing {
namespace {

struct QualityCase {
    // Becomes the last part of the generated test's name, so it must differ from row to row.
    const char* what;
    Device device;
    int level;  // worked out by hand: clamp(cpus + memory bonus - screen penalty - 1, 0, 5)
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case, where
// it would otherwise dump the bytes of the struct. The memory shown is what remains after
// graphics, the figure that is scored.
void PrintTo(const QualityCase& c, std::ostream* os) {
    *os << c.device.processors << " cpus, " << c.device.systemMegabytes - c.device.graphicsMegabytes
        << " MB, " << c.device.width << "x" << c.device.height << " -> " << c.level;
}

// Joins the loading fixture, with its SetUp and TearDown, to the parameter source, so a TEST_P
// body can use both EnterLoadingScene and GetParam.
class QualityChoiceTest : public LoadingSceneTest,
                          public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityChoiceTest, TheFirstVisitAtTheAutomaticLevelChoosesForTheDevice) {
    UseDevice(GetParam().device);
    // An assertion, because with any other level the choice would be skipped and the checks below
    // would judge a leftover value.
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::kAutomaticLevel);
    NuvLoadingScene& loading = EnterLoadingScene();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), GetParam().level);
    EXPECT_EQ(loading.overallQuality, GetParam().level);
    EXPECT_EQ(loading.versionText->text, "V1.0.3 (10326) Q" + std::to_string(GetParam().level));
}

// Together the rows fix the steps of the score. Processors count from 1 to 4. Memory left after
// graphics adds 0 below 512 MB, 1 from 512 and 2 from 1024. The screen costs 0 at 1920x1080, 1
// from 1280x720, 2 from 1024x600, 3 from 640x480 and 4 below that. At 639x480 this gives 4 + 2 - 4
// - 1 = 1. Rows in pairs sit on both sides of a step, so moving a threshold by one breaks a test.
INSTANTIATE_TEST_SUITE_P(
    Devices, QualityChoiceTest,
    ::testing::Values(
        // 4 + 2 - 0 - 1
        QualityCase{"FourCpus1500MbFullHd", {4, 1500, 0, 1920, 1080}, 5},
        // 2 + 1 - 1 - 1
        QualityCase{"TwoCpus700Mb720p", {2, 700, 0, 1280, 720}, 1},
        // 1 + 0 - 3 - 1 = -3
        QualityCase{"OneCpu400Mb800x480ClampsAtZero", {1, 400, 0, 800, 480}, 0},
        // 4 (not 8) + 0 - 0 - 1
        QualityCase{"EightCpusCountAsFour", {8, 400, 0, 1920, 1080}, 3},
        // 0 processors reported count as 1: 1 + 2 - 0 - 1
        QualityCase{"NoCpusCountAsOne", {0, 4096, 0, 1920, 1080}, 2},
        // graphics memory is taken off: 2048 - 1024 = 1024 exactly: 1 + 2 - 1
        QualityCase{"Exactly1024AfterGraphicsGivesTwo", {1, 2048, 1024, 1920, 1080}, 2},
        QualityCase{"Just1023GivesOne", {1, 2047, 1024, 1920, 1080}, 1},
        QualityCase{"Exactly512GivesOne", {1, 512, 0, 1920, 1080}, 1},
        QualityCase{"Just511GivesNothing", {1, 511, 0, 1920, 1080}, 0},
        // score 6 on every screen below: 6 - penalty - 1
        QualityCase{"FullHdNoPenalty", {4, 4096, 0, 1920, 1080}, 5},
        QualityCase{"OneColumnShortOfFullHdPenaltyOne", {4, 4096, 0, 1919, 1080}, 4},
        QualityCase{"Exactly1280x720PenaltyOne", {4, 4096, 0, 1280, 720}, 4},
        QualityCase{"Exactly1024x600PenaltyTwo", {4, 4096, 0, 1024, 600}, 3},
        QualityCase{"JustUnder1024x600PenaltyThree", {4, 4096, 0, 1023, 600}, 2},
        QualityCase{"Exactly640x480PenaltyThree", {4, 4096, 0, 640, 480}, 2},
        QualityCase{"Under640x480PenaltyFour", {4, 4096, 0, 639, 480}, 1},
        // a big screen never lifts a level above 5
        QualityCase{"FourKStaysAtFive", {16, 65536, 0, 3840, 2160}, 5}),
    [](const ::testing::TestParamInfo<QualityCase>& param_info) {
        // GoogleTest allows letters, digits and underscores in these names. Spaces are removed
        // here, but other punctuation in `what` would still be refused.
        std::string name = param_info.param.what;
        std::erase(name, ' ');
        return name;
    });

// A software renderer draws in system memory, so nothing is left beside its graphics memory:
// four processors at 1280x720 make 4 + 0 - 1 - 1.
TEST_F(LoadingSceneTest, ASoftwareRendererIsALowEndDevice) {
    engine::SystemInfo::Overrides four_cpus;
    four_cpus.processorCount = 4;
    // Replaces the 4096 MB device from SetUp. Only the processor count is given, so the memory
    // figures are left to follow from the renderer reported below.
    engine::SystemInfo::Override(four_cpus);
    engine::Screen::Report(1280, 720, 96);
    engine::SystemInfo::ReportGraphicsDevice("llvmpipe (LLVM 15.0.6, 256 bits)", 0);
    NuvLoadingScene& loading = EnterLoadingScene();
    // Withdrawn before the checks because TearDown resets the overrides, the screen and the
    // quality level but not the graphics device.
    engine::SystemInfo::ReportGraphicsDevice("", 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(loading.versionText->text, "V1.0.3 (10326) Q2");
}

TEST_F(LoadingSceneTest, AChosenLevelIsLeftAloneAndShownInTheVersionLine) {
    engine::QualitySettings::SetQualityLevel(2);
    // Left to choose, this device would get 4 + 2 - 0 - 1 = 5, so a level of 2 shows that no
    // choice was made.
    UseDevice({4, 4096, 0, 1920, 1080});
    NuvLoadingScene& loading = EnterLoadingScene();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(loading.versionText->text, "V1.0.3 (10326) Q2");
}

TEST_F(LoadingSceneTest, TheChoiceLogsTheMemoryLeftAndTheProcessorsCounted) {
    // Eight processors appear in the log as 4, because the count is logged after the cap, as it
    // enters the score.
    UseDevice({8, 3000, 1500, 1920, 1080});
    engine::LogCapture log;
    EnterLoadingScene();
    EXPECT_TRUE(log.Contains("vram: 1500"));
    EXPECT_TRUE(log.Contains("cpus: 4"));
    EXPECT_TRUE(log.Contains("3000"));
}

TEST_F(LoadingSceneTest, ALaterVisitKeepsTheLevelTheFirstOneChose) {
    // 2 + 1 - 1 - 1 = 1 on the first visit.
    UseDevice({2, 700, 0, 1280, 720});
    EnterLoadingScene();
    ASSERT_EQ(RunUntilLoaded(), "Main");
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    // A fresh choice would now give 5. The first visit replaced the automatic level with 1, so the
    // second one finds a level already set and leaves it.
    UseDevice({4, 4096, 0, 1920, 1080});
    NuvLoadingScene& again = EnterLoadingScene();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(again.versionText->text, "V1.0.3 (10326) Q1");
}

TEST(PercentText, RoundsToWholePercents) {
    EXPECT_EQ(NuvLoadingScene::PercentText(0), "0%");
    EXPECT_EQ(NuvLoadingScene::PercentText(0.3f), "30%");
    // 45.6 rounds up to 46, while 0.4 in the next line rounds down to 0, so the text is rounded
    // and not cut off.
    EXPECT_EQ(NuvLoadingScene::PercentText(0.456f), "46%");
    EXPECT_EQ(NuvLoadingScene::PercentText(0.004f), "0%");
    EXPECT_EQ(NuvLoadingScene::PercentText(1), "100%");
}

}  // namespace
}  // namespace railmoor::testing
