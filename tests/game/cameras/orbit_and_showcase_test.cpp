/*
 * Exercises two ways in which the camera leaves the plain follow view: the orbit begun by a press
 * on the HUD's free area, and the showcase that tours viewpoints placed under the pivot. In the
 * orbit tests HUDClickManager switches the follow camera off and the orbit on, and a view change
 * or a timed return switches them back. The showcase tests use static CameraController calls and
 * compare positions after measured spans of time. The static clickOutsideUI flag outlives a test,
 * so OrbitTest sets it at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "tests/game/cameras/camera_fixture.h"

namespace railmoor::camera_testing {
namespace {

class OrbitTest : public CameraTest {
  protected:
    OrbitTest() {
        engine::GameObject* area = engine::CreateGameObject("FreeArea");
        clicks = area->AddComponent<HUDClickManager>();
        // The showcase holds this flag false until it ends, so the orbit tests set it to stand in
        // the driving state.
        follow->inGame = true;
        HUDClickManager::clickOutsideUI = true;
        Frames(1);
    }
    ~OrbitTest() override { HUDClickManager::clickOutsideUI = true; }

    HUDClickManager* clicks = nullptr;
};

TEST_F(OrbitTest, APressOnTheFreeAreaOrbitsOnlyInTheOutsideFollowViews) {
    AddWagon();
    for (int32_t view = 0; view < 7; ++view) {
        SCOPED_TRACE(view);
        e->SetCamera(view);
        // Taken after the view is set, because a refused press must leave whatever state that view
        // chose.
        const bool followBefore = follow->IsEnabled();
        clicks->clicked();
        const bool orbits = view == 0 || view == 2 || view == 4;
        EXPECT_EQ(orbit->IsEnabled(), orbits);
        // The flag is the inverse of the press: false while the free area holds it, true again
        // after parouClick().
        EXPECT_EQ(HUDClickManager::clickOutsideUI, !orbits);
        if (orbits) {
            EXPECT_FALSE(follow->IsEnabled());
            EXPECT_EQ(orbit->target, &locomotive->transform());
            EXPECT_EQ(camera->transform().parent(), &locomotive->transform());
            EXPECT_EQ(orbit->toLookAt->parent(), &locomotive->transform());
        } else {
            EXPECT_EQ(follow->IsEnabled(), followBefore);
        }
        clicks->parouClick();
        EXPECT_TRUE(HUDClickManager::clickOutsideUI);
        // Changing the view always hands back to the follow camera.
        e->SetCamera(0);
        EXPECT_FALSE(orbit->IsEnabled());
    }
}

TEST_F(OrbitTest, ReleasedForThreeSecondsTheOrbitSwingsBackTwoDegreesAFrameAndHandsOver) {
    e->SetCamera(0);
    clicks->clicked();
    clicks->parouClick();
    // Places the point of return 30 degrees of yaw and 10 of pitch away, so the swing back has a
    // known length.
    orbit->posStopX = orbit->CameraAngleX + 30;
    orbit->posStopY = orbit->CameraAngleY + 10;
    const float startX = orbit->CameraAngleX;
    // Two frames short of the return time; the four frames after the check carry it past.
    Frames(static_cast<int>(NuvOrbitCamera::kReturnAfter * 30) - 2);
    EXPECT_FLOAT_EQ(orbit->CameraAngleX, startX) << "no return before three seconds";
    EXPECT_TRUE(orbit->IsEnabled());
    Frames(4);
    EXPECT_TRUE(orbit->canCenterView);
    const float x = orbit->CameraAngleX;
    Frames(1);
    EXPECT_FLOAT_EQ(orbit->CameraAngleX - x, NuvOrbitCamera::kReturnStep);
    // At two degrees a frame, 30 degrees of yaw take 15 frames. With the one above this makes 21,
    // enough to arrive and hand over.
    Frames(20);
    EXPECT_FALSE(orbit->IsEnabled()) << "arrived: the follow camera is back";
    EXPECT_TRUE(follow->IsEnabled());
    EXPECT_EQ(camera->transform().parent(), nullptr);
}

TEST_F(OrbitTest, ADragThatStartedOnAControlStillCountsAsATouch) {
    e->SetCamera(0);
    clicks->clicked();
    HUDClickManager::setClick(true);  // the finger went down on a HUD control
    const float startX = orbit->CameraAngleX;
    engine::Input::SetTouches({{0, {100, 100}, {}, engine::Input::TouchPhase::Began}});
    Frames(1);
    // 150 frames are five seconds, past the three after which a released orbit would begin its
    // return.
    for (int i = 0; i < 150; ++i) {
        engine::Input::SetTouches(
            {{0, {100.0f + static_cast<float>(i), 100}, {1, 0}, engine::Input::TouchPhase::Moved}});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(orbit->CameraAngleX, startX) << "the drag does not turn the orbit";
    EXPECT_FALSE(orbit->canCenterView) << "but the return waits for the finger";
    // Touches are global and OrbitTest's destructor does not lift them.
    engine::Input::SetTouches({});
}

TEST_F(OrbitTest, AHeldOrbitStaysWhereItIsHeldPastTheReturnTime) {
    e->SetCamera(0);
    // With the locomotive turned, its right is no longer world +x, so the checks below can only
    // pass if the hold is relative to it.
    locomotive->transform().SetEulerAngles({0, 30, 0});
    for (int i = 0; i < static_cast<int>(NuvOrbitCamera::kReturnAfter * 30) * 2; ++i) {
        // The hold is renewed before each frame, for twice the return time.
        HUDClickManager::HoldOrbit(90);
        Frames(1);
    }
    EXPECT_TRUE(orbit->IsEnabled()) << "no return while it is held";
    const engine::Vector3 local =
        locomotive->transform().InverseTransformPoint(camera->transform().position());
    // Part of the distance goes into height: at a pitch of p the sideways share is cos p, so 0.8
    // allows for up to about 37 degrees.
    EXPECT_GT(local.x, orbit->distance * 0.8f) << "on the locomotive's right";
    EXPECT_NEAR(local.z, 0, 1);
}

TEST_F(CameraTest, TheShowcaseShowsEachViewpointForThreeSecondsDollyingForward) {
    for (int i = 0; i < CameraController::kShowcasePivots; ++i) {
        engine::GameObject* point =
            engine::CreateGameObject("PivotCamera" + std::to_string(i), &pivot->transform());
        point->transform().SetLocalPosition({10.0f * static_cast<float>(i), 3, -20});
    }
    CameraController::ChangeToNewTrain();
    // A single frame slightly longer than the delay starts the showcase at once.
    Frames(1, CameraController::kChangeDelay + 0.01);
    ASSERT_EQ(controller->listOfCameraPivots.size(), 4u);
    EXPECT_EQ(controller->cameraIndexMenu, 0);
    EXPECT_EQ(e->cameraIndex, 0) << "the driving view behind is view 0";
    EXPECT_FALSE(follow->inGame);
    // Near rather than equal, as the dolly may already have moved the camera within that frame.
    EXPECT_LT(engine::Vector3::Distance(camera->transform().position(),
                                        controller->listOfCameraPivots[0]->position()),
              0.5f)
        << "at the first viewpoint";
    const engine::Vector3 start = camera->transform().position();
    // Stops halfway through the first viewpoint's three seconds. The whole periods stepped below
    // then end halfway through a viewpoint too, so a frame of drift cannot change the expected
    // index.
    Frames(60, 0.025);  // 1.5 s
    EXPECT_EQ(controller->cameraIndexMenu, 0);
    EXPECT_NEAR(engine::Vector3::Distance(camera->transform().position(), start),
                controller->fowardSpeed * 1.5f, 0.1f);
    for (int next : {1, 2, 3, 0}) {
        // Rounding matters because the division can come out just under a whole number, and the
        // cast alone would drop a frame.
        Frames(static_cast<int>(std::round(controller->fowardMovingTime / 0.025)), 0.025);
        EXPECT_EQ(controller->cameraIndexMenu, next);
    }
    CameraController::EndShowcase();
    EXPECT_TRUE(follow->inGame);
    const engine::Vector3 at = camera->transform().position();
    // With the follow camera off, movement in the next frames could only come from a showcase
    // still running.
    follow->SetEnabled(false);
    Frames(30);
    EXPECT_EQ(camera->transform().position(), at) << "the departure ended the showcase";
}

TEST_F(CameraTest, ATurnedConvoyRestartsTheShowcaseAndSetsUpTheDrivingViewAgain) {
    for (int i = 0; i < CameraController::kShowcasePivots; ++i) {
        engine::GameObject* point =
            engine::CreateGameObject("PivotCamera" + std::to_string(i), &pivot->transform());
        point->transform().SetLocalPosition({4, 3, -20.0f - static_cast<float>(i)});
    }
    CameraController::ChangeToNewTrain();
    Frames(1, CameraController::kChangeDelay + 0.01);
    // The dolly has now left the viewpoint, so a camera that merely stayed put would fail the
    // position check.
    Frames(60, 0.025);  // well into the first viewpoint's dolly
    ASSERT_EQ(controller->cameraIndexMenu, 0);
    locomotive->transform().Rotate({0, 180, 0});
    CameraController::ConvoyTurned();
    // A reference to the live transform, so it gives the viewpoint's place after the turn.
    const engine::Transform& first = *controller->listOfCameraPivots[0];
    EXPECT_EQ(controller->cameraIndexMenu, 0);
    EXPECT_TRUE(engine::Vector3::ApproxEquals(camera->transform().position(), first.position()))
        << "at the turned first viewpoint, not where the old one was";
    EXPECT_TRUE(engine::Vector3::ApproxEquals(camera->transform().forward(), first.forward()));

    // On the road the fixed-offset view measures its offset again behind the turned engine.
    CameraController::EndShowcase();
    e->SetCamera(2);
    locomotive->transform().Rotate({0, 180, 0});
    CameraController::ConvoyTurned();
    // On the road the turn keeps the chosen view instead of going back to view 0.
    EXPECT_EQ(e->cameraIndex, 2);
    Frames(1);
    // The offset is 7.5 up and 15 behind in the pivot's own space. An offset kept from before the
    // half turn would put the camera in front.
    EXPECT_TRUE(engine::Vector3::ApproxEquals(
        camera->transform().position(), pivot->transform().TransformPoint({0, 7.5f, -15}), 1e-3f));
}

}  // namespace
}  // namespace railmoor::camera_testing
