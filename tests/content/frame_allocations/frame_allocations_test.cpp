// Once warm, frames of free play allocate nothing, standing at the station or driving, also
// those in which a shown value changes and its text is laid out again: this program counts every
// allocation, as the physics step's test does.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/free_play/autopilot_session.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw.h"
#include "tests/content/free_play/game_fixture.h"
#include "tests/support/counting_allocator.h"
#include "toolkit/ads/house_ad_network.h"
#include "toolkit/ads/nuv_ad_mediation.h"

namespace free_play_testing {
namespace {

constexpr int kCountedFrames = 300;
// Frames past the start-up work that runs once, late: the ad network starts a few seconds in and
// has its first film ready a few seconds later.
int WarmFrames(double frame) {
    const double late =
        NuvAdMediation::kNetworkStartDelay + HouseAdNetwork::Settings().readySeconds;
    return static_cast<int>(late / frame) + 20;
}

// How many of the frames allocated at all.
int FramesThatAllocate(const std::vector<long>& perFrame) {
    int n = 0;
    for (long made : perFrame)
        n += made > 0;
    return n;
}

TEST_F(GameTest, WarmStationFramesAllocateNothing) {
    StartGame();
    ASSERT_TRUE(Playing());
    runtime.RunFrames(WarmFrames(kFrame), kFrame);
    long before = counting_allocator::Allocations();
    std::vector<long> per_frame;
    per_frame.reserve(kCountedFrames);
    ASSERT_EQ(counting_allocator::Allocations() - before, 1) << "the counter sees allocations";
    per_frame.clear();
    for (int i = 0; i < kCountedFrames; ++i) {
        before = counting_allocator::Allocations();
        runtime.Frame(kFrame);
        per_frame.push_back(counting_allocator::Allocations() - before);
    }
    EXPECT_EQ(FramesThatAllocate(per_frame), 0);
    EXPECT_TRUE(engine::FindObjectOfType<MenuController>()->mainMenuHUD->activeInHierarchy());
}

// The UI's draw list, as a window builds it each frame (headless frames leave it out): once warm
// it keeps its geometry and texture paths, also paths too long to sit inside a string.
TEST_F(GameTest, WarmStationDrawListsAllocateNothing) {
    StartGame();
    ASSERT_TRUE(Playing());
    runtime.RunFrames(WarmFrames(kFrame), kFrame);
    engine::UiDrawList list;
    engine::BuildUiDrawList(list);
    std::vector<long> per_build;
    per_build.reserve(kCountedFrames);
    for (int i = 0; i < kCountedFrames; ++i) {
        runtime.Frame(kFrame);
        long before = counting_allocator::Allocations();
        engine::BuildUiDrawList(list);
        per_build.push_back(counting_allocator::Allocations() - before);
    }
    EXPECT_EQ(FramesThatAllocate(per_build), 0);
    const size_t inline_chars = std::string().capacity();
    EXPECT_TRUE(std::ranges::any_of(list.commands(), [&](const engine::UiDrawCommand& command) {
        return command.texture.path.size() > inline_chars;
    })) << "the station draws pictures with long paths";
}

TEST_F(GameTest, WarmDrivingFramesAllocateNothing) {
    engine::SceneManager::LoadScene(kStartSceneIndex);
    int warm = WarmFrames(kFrame);
    // Frames in which the speedometer showed a new value, read after each counted frame.
    int new_speeds = 0;
    std::string shown_speed;
    // Frames in which the autopilot pulled a lever, as a finger would, count too: the pointer's
    // path keeps its storage. Where the levers stood last.
    int pulls = 0;
    float levers = -1;
    std::vector<long> per_frame;
    per_frame.reserve(kCountedFrames);
    AutopilotSession session;
    session.frame = [&] {
        long before = counting_allocator::Allocations();
        runtime.Frame(kFrame);
        long made = counting_allocator::Allocations() - before;
        auto* menu = engine::FindObjectOfType<MenuController>();
        bool driving = menu && menu->gameHud && menu->gameHud->activeInHierarchy();
        const VortTrainEngine* engine = VortTrainEngine::instance;
        if (!driving || !engine || !engine->sliderThrottle || !engine->sliderBrake)
            return;
        const VortTrainEngine& loco = *engine;
        const float now = loco.sliderThrottle->value() + 2 * loco.sliderBrake->value();
        const bool pulled = now != levers;
        levers = now;
        if (warm-- <= 0 && per_frame.size() < kCountedFrames) {
            pulls += pulled;
            per_frame.push_back(made);
            const engine::Text* speedometer = loco.textSpeedometer;
            new_speeds += speedometer->text != shown_speed;
            shown_speed = speedometer->text;
        }
    };
    std::ostringstream out;
    ASSERT_EQ(RunAutopilot(runtime, session, out), 0) << out.str();
    ASSERT_EQ(per_frame.size(), static_cast<size_t>(kCountedFrames)) << "a long enough leg";
    EXPECT_GT(pulls, 0) << "the counted frames pull the levers";
    EXPECT_EQ(FramesThatAllocate(per_frame), 0);
    EXPECT_GT(new_speeds, 20) << "the counted frames lay new values out";
}

}  // namespace
}  // namespace free_play_testing
