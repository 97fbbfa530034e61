// A walker's legs, arms and body keyed to the distance it walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/render_stats.h"
#include "game/world/walk_cycle.h"
#include "tests/support/counting_allocator.h"

using namespace railmoor;
using engine::Vector3;

namespace {

class WalkCycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject* root = engine::CreateGameObject("Walker");
        walk = root->AddComponent<WalkCycle>();
        engine::GameObject* body = engine::CreateGameObject("Body", &root->transform());
        walk->body = &body->transform();
        auto pivot = [&](float x, float y) {
            engine::GameObject* limb = engine::CreateGameObject("Limb", &body->transform());
            limb->transform().SetLocalPosition({x, y, 0});
            return &limb->transform();
        };
        walk->leftLeg = pivot(-0.1f, walk->legLength);
        walk->rightLeg = pivot(0.1f, walk->legLength);
        walk->leftArm = pivot(-0.27f, 1.42f);
        walk->rightArm = pivot(0.27f, 1.42f);
        camera = engine::CreateGameObject("Camera");
        camera->transform().SetPosition({5, 2, -10});
        camera->AddComponent<engine::Camera>();
    }
    void TearDown() override { engine::RenderStats::last().drawnFrame = -1; }
    // A frame after a drawn one, unless `drawn` is false.
    void Frame(double seconds, bool drawn = true) {
        if (drawn)
            engine::RenderStats::last().drawnFrame = engine::Time::frameCount();
        runtime.Frame(seconds);
    }
    // Where the sole under a leg's pivot is.
    Vector3 Sole(const engine::Transform& leg) const {
        return leg.TransformPoint({0, -walk->legLength, 0});
    }
    // Walks `metres` along +z at `speed` in frames of 1 / fps seconds; the feet must stay on the
    // ground and the legs swing against each other all the way.
    void Walk(float metres, float speed, int fps) {
        const double frame = 1.0 / fps;
        const int frames = static_cast<int>(std::lround(metres / speed * static_cast<float>(fps)));
        Vector3 at = walk->transform().position();
        for (int i = 0; i < frames; ++i) {
            at.z += metres / static_cast<float>(frames);
            walk->transform().SetPosition(at);
            Frame(frame);
            ASSERT_NEAR(Sole(*walk->leftLeg).y, 0, 1e-3f) << "frame " << i;
            ASSERT_NEAR(Sole(*walk->rightLeg).y, 0, 1e-3f) << "frame " << i;
            ASSERT_NEAR(engine::Quaternion::Angle(
                            walk->leftLeg->localRotation(),
                            engine::Quaternion::Inverse(walk->rightLeg->localRotation())),
                        0, 0.01f);
            ASSERT_NEAR(engine::Quaternion::Angle(
                            walk->leftArm->localRotation(),
                            engine::Quaternion::Inverse(walk->rightArm->localRotation())),
                        0, 0.01f);
        }
        walked += metres;
    }
    static float Turned(const engine::Transform& limb) {
        return engine::Quaternion::Angle(limb.localRotation(), engine::Quaternion::identity);
    }

    // How far, radians either way round, the walker's cycle is from where the metres walked so
    // far put it.
    float PhaseError() const {
        constexpr float kCycle = 2 * engine::Mathf::kPi;
        const float off =
            std::fabs(std::fmod(walk->Phase() - walked / walk->strideLength * kCycle, kCycle));
        return std::min(off, kCycle - off);
    }

    engine::Runtime runtime;
    float walked = 0;
    WalkCycle* walk = nullptr;
    engine::GameObject* camera = nullptr;
};

// The cycle follows the distance walked, not the frames: at every frame rate the walker is at
// the same point of its cycle after the same walk.
TEST_F(WalkCycleTest, TheStepsKeepPaceWithTheGroundAtAnyFrameRate) {
    Frame(1.0 / 30);  // settles where it stands
    for (int fps : {24, 30, 60, 144}) {
        SCOPED_TRACE(fps);
        Walk(2.1f, 1.4f, fps);  // one and a half strides
        EXPECT_LT(PhaseError(), 0.01f);
        EXPECT_FLOAT_EQ(walk->Swing(), 1) << "well into the walk";
        // A quarter stride on, the legs are spread at their widest, the arms swinging a share.
        Walk(0.35f, 1.4f, fps);
        EXPECT_LT(PhaseError(), 0.01f);
        EXPECT_NEAR(Turned(*walk->leftLeg), walk->swingDegrees, 0.5f);
        EXPECT_NEAR(Turned(*walk->leftArm), walk->swingDegrees * walk->armShare, 0.5f);
        EXPECT_LT(walk->body->localPosition().y, -0.05f) << "the body sinks as the legs spread";
        Walk(0.35f, 1.4f, fps);  // two whole strides in all: the next rate starts as this did
    }
}

TEST_F(WalkCycleTest, StandingStillTheLimbsComeTogetherAndAPauseKeepsThePose) {
    Frame(1.0 / 30);
    Walk(1.75f, 1.4f, 30);  // a stride and a quarter: legs spread
    ASSERT_GT(Turned(*walk->leftLeg), 10);
    const engine::Quaternion spread = walk->leftLeg->localRotation();
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i)
        Frame(1.0 / 30);
    EXPECT_EQ(walk->leftLeg->localRotation(), spread) << "time stands still";
    engine::Time::SetTimeScale(1);
    for (int i = 0; i < 9; ++i)  // just over the quarter second
        Frame(1.0 / 30);
    for (engine::Transform* limb : {walk->leftLeg, walk->rightLeg, walk->leftArm, walk->rightArm})
        EXPECT_NEAR(Turned(*limb), 0, 0.01f);
    EXPECT_NEAR(walk->body->localPosition().y, 0, 1e-4f);
}

TEST_F(WalkCycleTest, OutOfSightNothingMovesAndInSightTheFrameAllocatesNothing) {
    camera->transform().SetPosition({0, 0, 1000});
    Frame(1.0 / 30);
    Walk(1.75f, 1.4f, 30);
    EXPECT_NEAR(Turned(*walk->leftLeg), 0, 1e-4f) << "no camera within sight";

    camera->transform().SetPosition({5, 2, -10});
    Walk(1.4f, 1.4f, 30);  // it sees the camera again within half a second
    const long before = counting_allocator::Allocations();
    Walk(7.0f, 1.4f, 30);
    EXPECT_EQ(counting_allocator::Allocations() - before, 0);
    EXPECT_GT(Turned(*walk->leftLeg) + Turned(*walk->rightLeg), 1);
}

// Headless runs draw nothing, so no gait is worked out; the first frame after a drawn one walks
// on from where the walker stands, not from where it was last seen.
TEST_F(WalkCycleTest, WhileNothingIsDrawnNothingMovesAndDrawingPicksTheGaitUpAtOnce) {
    for (int i = 0; i < 60; ++i) {
        walk->transform().SetPosition({0, 0, static_cast<float>(i) * 0.05f});
        Frame(1.0 / 30, false);
    }
    EXPECT_EQ(walk->Phase(), 0) << "nothing worked out headless";
    EXPECT_NEAR(Turned(*walk->leftLeg), 0, 1e-4f);

    Frame(1.0 / 30);  // in place: no stride taken since drawing began
    EXPECT_EQ(walk->Phase(), 0) << "the 3 m walked unseen are not counted";
    walk->transform().SetPosition(walk->transform().position() + Vector3{0, 0, 0.7f});
    Frame(1.0 / 30);
    EXPECT_NEAR(walk->Phase(), engine::Mathf::kPi, 1e-3f) << "half a stride";
}

}  // namespace
