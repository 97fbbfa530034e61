/*
 * Tests the head nodes that carry the camera and sway it, plus two small helpers that face the
 * camera or copy a position. A node walks through a list of small turns on a timer, and nodes hand
 * the camera to one another by id when the mouse is pressed. Time is simulated through the
 * fixture's frames, so waits are exact frame counts. Several tests set a node's index or list by
 * hand, which works only after the first frame has filled that list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "game/cameras/dummy_follow.h"
#include "game/cameras/face_camera.h"
#include "game/cameras/head_movement.h"
#include "tests/game/cameras/camera_fixture.h"

namespace railmoor::camera_testing {
namespace {

using engine::Vector3;

class HeadRigTest : public CameraTest {
  protected:
    // Input state is shared by all tests in the process, so it is released both here and in the
    // destructor; a button left down would look like a press to the next test.
    HeadRigTest() {
        engine::Input::ReleaseAll();
        camera->gameObject().AddComponent<GameCamera>();
    }
    ~HeadRigTest() override { engine::Input::ReleaseAll(); }

    HeadMovement* Node(int32_t id, const Vector3& at) {
        engine::GameObject* node = engine::CreateGameObject("Head" + std::to_string(id));
        node->transform().SetPosition(at);
        // The resting rotation is not zero, so sway measured from zero instead of from
        // firstRotation would show up.
        node->transform().SetEulerAngles({5, 30, 0});
        auto* head = node->AddComponent<HeadMovement>();
        head->idCamera = id;
        return head;
    }
    // Rounds to whole frames: 0.2 s at 30 frames a second is 6 frames. Plain truncation could lose
    // one when the division lands just below a whole number.
    void Seconds(double seconds, double dt = 1.0 / 30) {
        Frames(static_cast<int>(std::lround(seconds / dt)), dt);
    }
};

TEST_F(HeadRigTest, TheSwayListIsFifteenSmallStepsAndTheirNegations) {
    HeadMovement* head = Node(0, {});
    Frames(1);
    ASSERT_EQ(head->lstMovimentos.size(), 30u);
    Vector3 sum;
    for (size_t i = 0; i < 30; ++i) {
        const Vector3 step = head->lstMovimentos[i];
        sum += step;
        for (int axis = 0; axis < 3; ++axis) {
            // Multiplying by the sign folds both halves onto one range: steps run from -0.30 to
            // 0.29 in the first half and from -0.29 to 0.30 in the second.
            const float sign = i < 15 ? 1.0f : -1.0f;  // the second half is negated
            EXPECT_GE(sign * step[axis], -0.3f - 1e-6f);
            EXPECT_LE(sign * step[axis], 0.29f + 1e-6f);
            // Each component is a whole number of hundredths; the tolerance allows for float
            // rounding.
            EXPECT_NEAR(step[axis] * 100, std::round(step[axis] * 100), 1e-3f);
        }
        if (i >= 15) {
            EXPECT_EQ(step, -head->lstMovimentos[i - 15]);
        }
    }
    // Since every step has its opposite 15 places later, the whole list adds up to no turn, and a
    // full walk does not drift.
    EXPECT_TRUE(Vector3::ApproxEquals(sum, Vector3::zero, 1e-4f));
}

TEST_F(HeadRigTest, NodeZeroTakesTheCameraAndTheIndexWalksUpAndBackOnTime) {
    HeadMovement* first = Node(0, {0, 3, 0});
    HeadMovement* second = Node(1, {9, 3, 0});
    Frames(1);
    EXPECT_TRUE(first->cameraEnable);
    EXPECT_FALSE(second->cameraEnable);
    EXPECT_EQ(camera->transform().parent(), &first->transform());
    EXPECT_TRUE(Vector3::ApproxEquals(camera->transform().localPosition(), Vector3::zero));

    Seconds(0.2);
    EXPECT_EQ(first->indice, 1) << "the first step comes 0.1 s after enabling";
    // Then one step every 3 to 5 seconds.
    Seconds(2.8);
    // At about 3.0 s, some 2.9 s have passed since the first step, just under the shortest wait of
    // 3 s.
    EXPECT_EQ(first->indice, 1);
    Seconds(2.3);
    // At about 5.3 s the longest wait of 5 s is over, so the second step has come. A third cannot
    // have: it needs at least 6 s after the first.
    EXPECT_EQ(first->indice, 2);

    // At the top the walk turns round, and at the bottom again.
    first->indice = 29;
    // The call at an end only flips the direction and keeps the index: 29 stays 29, and the next
    // call gives 28. The index therefore never leaves the 30 entries.
    first->reRandom();
    EXPECT_EQ(first->indice, 29);
    EXPECT_FALSE(first->subindoIndice);
    first->reRandom();
    EXPECT_EQ(first->indice, 28);
    first->indice = 0;
    first->reRandom();
    EXPECT_EQ(first->indice, 0);
    EXPECT_TRUE(first->subindoIndice);
}

TEST_F(HeadRigTest, TheSwayRunsOnTimeNotOnFrames) {
    HeadMovement* head = Node(0, {});
    // Keeps the node from enabling itself on the first frame, so each measurement begins with the
    // enable() inside the lambda.
    head->takesCameraAtStart = false;
    Frames(1);
    auto swayAfterOneSecond = [&](double dt) {
        // Enabling returns the node to rest, so the second run does not add to the sway of the
        // first.
        head->enable();
        head->CancelInvoke("reRandom");  // hold the rate still
        // Index and step are fixed by hand, because the list is random and two runs could
        // otherwise not be compared.
        head->indice = 3;
        head->lstMovimentos[3] = {0.2f, -0.1f, 0.3f};
        Seconds(1, dt);
        return head->transform().localEulerAngles() - head->firstRotation;
    };
    // 20 frames of 1/20 s and 60 frames of 1/60 s both make one second, so sway applied per frame
    // would come out three times as large in the second run.
    const Vector3 slow = swayAfterOneSecond(1.0 / 20);
    const Vector3 fast = swayAfterOneSecond(1.0 / 60);
    EXPECT_NEAR(slow.x, 0.2f * head->sp, 1e-3f);
    EXPECT_NEAR(slow.z, 0.3f * head->sp, 1e-3f);
    EXPECT_TRUE(Vector3::ApproxEquals(slow, fast, 1e-3f));
    head->enable();
    EXPECT_TRUE(
        Vector3::ApproxEquals(head->transform().localEulerAngles(), head->firstRotation, 1e-3f))
        << "enabling puts the node back at rest";
}

TEST_F(HeadRigTest, APressMovesTheCameraToTheNextNodeRoundToTheFirst) {
    std::vector<HeadMovement*> nodes{Node(0, {0, 0, 0}), Node(1, {5, 0, 0}), Node(2, {10, 0, 0})};
    Frames(1);
    // The ids wrap: after node 2 the next press goes back to node 0.
    for (int32_t expected : {1, 2, 0}) {
        SCOPED_TRACE(expected);
        // The button is down for a single frame and then released, so each round is a new press
        // and moves the camera by one node only.
        engine::Input::SetMouseButton(0, true);
        Frames(1);
        engine::Input::SetMouseButton(0, false);
        Seconds(0.2);
        for (HeadMovement* node : nodes)
            EXPECT_EQ(node->cameraEnable, node->idCamera == expected) << node->idCamera;
        // The nodes were created in id order, so the id also serves as the index into the vector.
        EXPECT_EQ(camera->transform().parent(), &nodes[static_cast<size_t>(expected)]->transform());
    }
}

TEST_F(HeadRigTest, ASingleNodeIsSwitchedOffAndOnAgain) {
    HeadMovement* only = Node(0, {});
    Frames(1);
    only->indice = 4;
    // With one node the next one is the node itself. Its switching off must come before its
    // switching on, or it would end without the camera and without its timer.
    only->changeCamera();
    EXPECT_TRUE(only->cameraEnable);
    EXPECT_EQ(camera->transform().parent(), &only->transform());
    EXPECT_TRUE(only->IsInvoking("reRandom"));
}

TEST_F(HeadRigTest, TheCabViewSitsTheCameraOnTheCabHeadAndOtherViewsRestIt) {
    engine::GameObject* node = engine::CreateGameObject("CabHead", &pivot->transform());
    node->transform().SetLocalPosition({0, 2, 0});
    // The two flags below leave this node to the view code alone: it neither takes the camera on
    // start-up nor passes it on when pressed.
    auto* head = node->AddComponent<HeadMovement>();
    head->takesCameraAtStart = false;
    head->pressSwitchesNode = false;
    Frames(1);
    EXPECT_FALSE(head->cameraEnable) << "the cab head waits for the cab view";
    e->SetCamera(3);
    EXPECT_TRUE(head->cameraEnable);
    // The camera hangs under the head node here, not directly under the pivot as it does in the
    // cab view of a scene without one.
    EXPECT_EQ(camera->transform().parent(), &node->transform());
    EXPECT_TRUE(Vector3::ApproxEquals(camera->transform().position(),
                                      pivot->transform().TransformPoint({0, 2, 0})));
    // The camera button (C) changes the view, not the head node.
    engine::Input::SetKey("c", true);
    Seconds(0.3);
    engine::Input::SetKey("c", false);
    EXPECT_EQ(camera->transform().parent(), &node->transform());
    // Leaving the cab view must also disable the head; a node still enabled would go on swaying
    // without the camera.
    e->SetCamera(4);
    EXPECT_FALSE(head->cameraEnable);
    EXPECT_EQ(camera->transform().parent(), nullptr);
}

TEST_F(CameraTest, FaceCameraTurnsToTheCameraThenByItsExtraAngles) {
    camera->transform().SetPosition({20, 10, 0});
    engine::GameObject* sign = engine::CreateGameObject("Sign");
    sign->transform().SetPosition({0, 10, 0});
    auto* face = sign->AddComponent<FaceCamera>();
    Frames(1);
    // The camera is level with the sign and 20 along +x, so facing it means looking along
    // Vector3::right.
    EXPECT_TRUE(Vector3::ApproxEquals(sign->transform().forward(), Vector3::right, 1e-4f));
    face->y = 180;  // a board drawn on its back face
    Frames(1);
    EXPECT_TRUE(Vector3::ApproxEquals(sign->transform().forward(), Vector3::left, 1e-4f));
    // Almost straight above: the 0.001 keeps the direction from being exactly vertical, where a
    // look rotation has no defined heading.
    camera->transform().SetPosition({0, 30, 0.001f});
    face->y = 0;
    Frames(1);
    EXPECT_GT(sign->transform().forward().y, 0.99f) << "it follows the camera every frame";
}

TEST_F(CameraTest, DummyFollowCopiesThePositionButNotTheTurn) {
    engine::GameObject* marker = engine::CreateGameObject("Marker");
    auto* copy = marker->AddComponent<DummyFollow>();
    copy->target = &locomotive->transform();
    Frames(1);
    EXPECT_EQ(marker->transform().position(), locomotive->transform().position());
    locomotive->transform().SetPosition({4, 1, 70});
    locomotive->transform().SetEulerAngles({0, 90, 20});
    Frames(1);
    EXPECT_EQ(marker->transform().position(), Vector3(4, 1, 70));
    // The locomotive has turned 90 degrees, yet the marker still looks forward, so only the
    // position was copied.
    EXPECT_TRUE(Vector3::ApproxEquals(marker->transform().forward(), Vector3::forward));
    copy->target = nullptr;
    // The old target moves after being dropped, so a marker still tied to it would be seen to jump
    // to the origin.
    locomotive->transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(marker->transform().position(), Vector3(4, 1, 70)) << "no target: it stays";
}

}  // namespace
}  // namespace railmoor::camera_testing
