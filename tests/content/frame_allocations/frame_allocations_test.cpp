// Once warm, frames of free play allocate nothing, standing at the station or driving, but for
// the few in which a text changes and is laid out again: this program counts every allocation,
// as the physics step's test does.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "content/free_play/autopilot_session.h"
#include "tests/content/free_play/game_fixture.h"
#include "tests/support/counting_allocator.h"

namespace free_play_testing {
namespace {

constexpr int kCountedFrames = 300;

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
    runtime.RunFrames(60, kFrame);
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
    EXPECT_LE(FramesThatAllocate(per_frame), kCountedFrames / 50)
        << "at most one frame in fifty (3 in 300 now)";
    EXPECT_TRUE(engine::FindObjectOfType<MenuController>()->mainMenuHUD->activeInHierarchy());
}

TEST_F(GameTest, WarmDrivingFramesAllocateNothingButForChangedTexts) {
    engine::SceneManager::LoadScene(kStartSceneIndex);
    int warm = 120;
    std::vector<long> per_frame;
    per_frame.reserve(kCountedFrames);
    AutopilotSession session;
    session.frame = [&] {
        long before = counting_allocator::Allocations();
        runtime.Frame(kFrame);
        long made = counting_allocator::Allocations() - before;
        auto* menu = engine::FindObjectOfType<MenuController>();
        bool driving = menu && menu->gameHud && menu->gameHud->activeInHierarchy();
        if (driving && warm-- <= 0 && per_frame.size() < kCountedFrames)
            per_frame.push_back(made);
    };
    std::ostringstream out;
    ASSERT_EQ(RunAutopilot(runtime, session, out), 0) << out.str();
    ASSERT_EQ(per_frame.size(), static_cast<size_t>(kCountedFrames)) << "a long enough leg";
    // The speed and distance readouts change every few frames and are laid out again.
    EXPECT_LE(FramesThatAllocate(per_frame), kCountedFrames / 3) << "86 in 300 now";
}

}  // namespace
}  // namespace free_play_testing
