// The direction arrows of the minimap menu.
#include <gtest/gtest.h>

#include "game/economy/mini_map_train_manager.h"
#include "game/menus/button_rotate_train.h"
#include "tests/game/menus/free_play_fixture.h"

namespace menus_testing {
namespace {

// Turns a standing convoy with the two direction buttons and checks the arrow, the stored
// direction and where the tender ends up. The scene starts with the locomotive running at -1, so
// ToRight asks for the direction it already has and ToLeft, which sets 1, is the real reversal.
// TenderGap() measures the coupling along the path before and after a turn.
class RotateTest : public FreePlayTest {
  protected:
    void SetUp() override {
        StartScene();
        GameObject* buttons = engine::CreateGameObject("Direction buttons");
        rotate = buttons->AddComponent<ButtonRotateTrain>();
        arrow = engine::CreateGameObject("Train arrow");
        rotate->trainArrow = &arrow->transform();
    }
    // Arc length along the path from the locomotive's cursor to the tender's.
    float TenderGap() const {
        const VortTrainEngine* e = Locomotive();
        const TrainJoint* tender = e->convoy.front();
        float gap = 0;
        int32_t i = e->waypointIndex();
        float s = e->position;
        const bool ahead = e->movementDirection == -1;  // the tender sits at higher indices
        auto length = [&](int32_t k) { return path[static_cast<std::size_t>(k)].distance; };
        // Walks from the locomotive towards the side where the tender should be, adding what is
        // left of each segment. Running at -1, 3 units into a segment of 10 with the tender 2 into
        // the next, the gap is 7 + 2 = 9. Running at 1, the walk goes down the indices and enters
        // each segment at its far end. A tender on the wrong side would give a very different or
        // negative gap.
        while (i != tender->waypointIndex()) {
            gap += ahead ? length(i) - s : s;
            i = ahead ? NextSample(path, i) : PreviousSample(path, i);
            s = ahead ? 0 : length(i);
        }
        return gap + (ahead ? tender->position - s : s - tender->position);
    }
    ButtonRotateTrain* rotate = nullptr;
    GameObject* arrow = nullptr;
};

TEST_F(RotateTest, TheDirectionAlreadyRunChangesNothingNotEvenTheArrow) {
    ASSERT_EQ(Locomotive()->movementDirection, -1);
    const engine::Quaternion before = arrow->transform().rotation();
    const Vector3 tender = Locomotive()->convoy.front()->transform().position();
    rotate->gameObject().SendMessage("ToRight");
    EXPECT_EQ(arrow->transform().rotation(), before);
    // The scene runs at -1 by default without storing it, so a key found here could only come from
    // the button.
    EXPECT_FALSE(engine::prefs::HasKey(keys::kLastDirection));
    EXPECT_EQ(Locomotive()->convoy.front()->transform().position(), tender);
}

TEST_F(RotateTest, TheOtherDirectionTurnsTheArrowStoresItAndReversesTheSameConvoy) {
    VortTrainEngine* locomotive = Locomotive();
    const float gap = TenderGap();
    const int32_t tenderBefore = locomotive->convoy.front()->waypointIndex();
    rotate->gameObject().SendMessage("ToLeft");

    EXPECT_EQ(Locomotive(), locomotive) << "reversed in place, not respawned";
    EXPECT_EQ(locomotive->movementDirection, 1);
    EXPECT_EQ(engine::prefs::GetInt(keys::kLastDirection), 1);
    ASSERT_NE(minimap->trainManager, nullptr);
    EXPECT_EQ(minimap->trainManager->isNorthboundDirection, 1);
    // Comparing the angle between the rotations avoids depending on which Euler angles or
    // quaternion sign describe the same turn.
    EXPECT_NEAR(engine::Quaternion::Angle(arrow->transform().rotation(),
                                          engine::Quaternion::Euler(0, 180, 0)),
                0, 1e-2f);
    EXPECT_NE(locomotive->convoy.front()->waypointIndex(), tenderBefore)
        << "the tender moved to the other side";
    // The tender has changed sides, so this gap is walked the other way along the path and must
    // still come out the same.
    EXPECT_NEAR(TenderGap(), gap, 1e-3f);

    rotate->gameObject().SendMessage("ToRight");
    EXPECT_EQ(locomotive->movementDirection, -1);
    EXPECT_EQ(engine::prefs::GetInt(keys::kLastDirection), -1);
    EXPECT_NEAR(
        engine::Quaternion::Angle(arrow->transform().rotation(), engine::Quaternion::identity), 0,
        1e-2f);
    // Two reversals bring the tender back to its first segment, so turning does not make the
    // convoy creep along the track.
    EXPECT_EQ(locomotive->convoy.front()->waypointIndex(), tenderBefore);
}

TEST_F(RotateTest, AMissingArrowIsReportedAndTheConvoyStillTurns) {
    rotate->trainArrow = nullptr;
    engine::LogCapture log;
    rotate->ToLeft();
    EXPECT_EQ(log.Count("train arrow reference is missing"), 1);
    EXPECT_EQ(Locomotive()->movementDirection, 1);
    EXPECT_EQ(engine::prefs::GetInt(keys::kLastDirection), 1);
}

TEST_F(RotateTest, AReversalDoesNotFadeTheScreen) {
    // The fade of the scene start has to be over first, or its black would be taken for one caused
    // by the reversal.
    Settle();
    rotate->ToLeft();
    runtime.Frame(kFrame);
    EXPECT_FLOAT_EQ(fade->color.a, 0);
    EXPECT_FALSE(fade->raycastTarget);
}

}  // namespace
}  // namespace menus_testing
