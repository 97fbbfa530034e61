/*
 * Steps a menu camera through simulated frames and checks how it tours the viewpoints, dollies
 * forward from each and gives the camera up for the drive. The fixture builds one camera object
 * with the follow, view port and menu behaviours, plus a parent holding the pivots. Tests start
 * and stop the tour through static calls on CameraMenuController, then read the outcome from the
 * camera's transform, its clip planes and the fog settings. The viewpoint index is static too, so
 * it is shared by every controller, and -1 means that no viewpoint is being shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/cameras/menu_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

// Spans of time below are counted in this step: 15 frames make half a second and 45 make 1.5 s.
constexpr double kFrame = 1.0 / 30;

class MenuCameraTest : public ::testing::Test {
  protected:
    MenuCameraTest() {
        engine::RenderSettings::Reset();
        engine::GameObject* object = engine::CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<engine::Camera>();
        follow = object->AddComponent<SmoothFollow3D>();
        viewPort = object->AddComponent<ViewPortCamera>();
        menu = object->AddComponent<CameraMenuController>();
        pivots = engine::CreateGameObject("MenuCameraPivots");
        // Pivots stand at x = 0, 100, 200 and so on. NearestPivot() relies on that spacing: it
        // divides x by 100 and rounds, so it names the right viewpoint while the dolly has covered
        // less than 50 units.
        for (int i = 0; i < CameraMenuController::kPivots; ++i) {
            engine::GameObject* pivot =
                engine::CreateGameObject("PivotCamera" + std::to_string(i), &pivots->transform());
            // Each looks along +x from its own place, far apart.
            pivot->transform().SetPositionAndRotation({100.0f * static_cast<float>(i), 10, 0},
                                                      engine::Quaternion::Euler(0, 90, 0));
        }
        menu->cameraPivotsParent = &pivots->transform();
        // The zero step runs a frame with the pivots already assigned, and leaves the tests to
        // start with no time elapsed.
        runtime.Frame(0);
    }
    // Render settings are global, so fog set by a tour would carry over into the next test without
    // this.
    ~MenuCameraTest() override { engine::RenderSettings::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(kFrame);
    }
    engine::Vector3 CameraAt() const { return camera->transform().position(); }
    // The viewpoint the camera stands nearest to, by its x.
    int NearestPivot() const { return static_cast<int>(std::lround(CameraAt().x / 100)); }

    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    SmoothFollow3D* follow = nullptr;
    ViewPortCamera* viewPort = nullptr;
    CameraMenuController* menu = nullptr;
    engine::GameObject* pivots = nullptr;
};

TEST_F(MenuCameraTest, StandsStillUntilTheFirstRouteIsShown) {
    camera->transform().SetPosition({5, 6, 7});
    // Two seconds, longer than a viewpoint is shown, so a tour running unasked would have moved
    // the camera.
    Frames(60);
    EXPECT_EQ(CameraMenuController::cameraIndex, -1);
    EXPECT_EQ(CameraAt(), (engine::Vector3{5, 6, 7}));
    EXPECT_TRUE(follow->IsEnabled());
}

TEST_F(MenuCameraTest, ToursTheFourViewpointsDollyingForwardFromEach) {
    CameraMenuController::ChangeToNewTrain();
    // One frame is 0.033 s, short of the 0.05 s delay; the two that follow bring it to 0.1 s.
    Frames(1);
    EXPECT_EQ(CameraMenuController::cameraIndex, -1) << "the tour starts 0.05 s later";
    Frames(2);
    ASSERT_EQ(CameraMenuController::cameraIndex, 0);
    EXPECT_FALSE(follow->IsEnabled());
    EXPECT_FALSE(viewPort->IsEnabled());
    EXPECT_FLOAT_EQ(camera->farClipPlane, CameraMenuController::kDesktopFar);
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().fogEndDistance,
                    CameraMenuController::kDesktopFar);
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().fogStartDistance,
                    CameraMenuController::kDesktopFogStart);

    // The dolly runs along the viewpoint's forward (+x) on time.
    const engine::Vector3 start = CameraAt();
    Frames(15);
    EXPECT_NEAR(CameraAt().x - start.x, menu->fowardSpeed * 0.5f, 0.25f);
    EXPECT_NEAR(CameraAt().y, 10, 1e-3f);

    // Each viewpoint shows for about 1.5 s, then the next, round to the first.
    std::vector<int> order;
    std::vector<double> shownFor;
    int current = CameraMenuController::cameraIndex;
    double since = 0;
    // Seven seconds cover four changes. Half a second of the first viewpoint is already used up,
    // so they come near 1, 2.5, 4 and 5.5 s. A longer run would record a fifth and fail the exact
    // comparison of the order.
    for (int frame = 0; frame < 30 * 7; ++frame) {
        Frames(1);
        since += kFrame;
        if (CameraMenuController::cameraIndex != current) {
            current = CameraMenuController::cameraIndex;
            order.push_back(current);
            shownFor.push_back(since);
            since = 0;
            EXPECT_EQ(NearestPivot(), current) << "the camera jumped to the viewpoint";
            // Viewpoint 1 has its own near plane of 4.5, and the change after it must put 1 back.
            EXPECT_FLOAT_EQ(camera->nearClipPlane, current == 1 ? 4.5f : 1.0f) << current;
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
    // Entry 0 is skipped because its count began partway through the first viewpoint. The
    // tolerance is two frames, since a change can only fall on a frame boundary.
    for (size_t i = 1; i < shownFor.size(); ++i)
        EXPECT_NEAR(shownFor[i], 1.5, 2 * kFrame) << i;
}

TEST_F(MenuCameraTest, APhoneGetsTheShortDrawDistanceAndFog) {
    menu->mobile = true;
    CameraMenuController::ChangeToNewTrain();
    Frames(3);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 350);
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().fogEndDistance, 350);
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().fogStartDistance, 310);
}

TEST_F(MenuCameraTest, AMissingViewpointLeavesTheCameraButTheTourGoesOn) {
    engine::Destroy(engine::GameObject::Find("MenuCameraPivots/PivotCamera0"));
    camera->transform().SetPosition({-50, 3, 3});
    Frames(1);
    CameraMenuController::ChangeToNewTrain();
    Frames(3);
    EXPECT_EQ(CameraMenuController::cameraIndex, 0);
    // The camera was not turned in this test, so its forward is +z: the dolly moves it, but x
    // stays at -50.
    EXPECT_NEAR(CameraAt().x, -50, 1e-3f) << "no viewpoint to take, only the dolly";
    EXPECT_TRUE(follow->IsEnabled()) << "the camera's own behaviours stay as they were";
    // About 1.67 s, just past one viewpoint's time, so the index has moved on although pivot 0 is
    // gone.
    Frames(50);
    EXPECT_EQ(CameraMenuController::cameraIndex, 1);
    EXPECT_EQ(NearestPivot(), 1);
}

TEST_F(MenuCameraTest, SwitchedOffItLeavesTheCameraToTheDriveAndComesBackOnRequest) {
    CameraMenuController::ChangeToNewTrain();
    Frames(10);
    // No locomotive in the scene: switching off must not reach for one.
    CameraMenuController::DisableCameraMenuController();
    EXPECT_FALSE(menu->IsEnabled());
    EXPECT_EQ(CameraMenuController::cameraIndex, -1);
    const engine::Vector3 parked = CameraAt();
    // Three seconds would be enough for two viewpoint changes if the tour were still running.
    Frames(90);
    EXPECT_EQ(CameraAt(), parked) << "no dolly and no jumps during the drive";

    // With a locomotive, switching off shows its first driving view.
    engine::GameObject* loco = engine::CreateGameObject("Locomotive");
    loco->SetTag("Locomotive");
    auto* engine = loco->AddComponent<VortTrainEngine>();
    // Any view other than 0 will do here, so that the 0 expected below can only come from
    // switching off.
    engine->cameraIndex = 5;
    Frames(1);
    // The menu is already off at this point; the call must still reset the locomotive's view.
    CameraMenuController::DisableCameraMenuController();
    EXPECT_EQ(engine->cameraIndex, 0);

    CameraMenuController::EnableCameraMenuController();
    EXPECT_TRUE(menu->IsEnabled());
    CameraMenuController::ChangeToNewTrain();
    Frames(3);
    EXPECT_EQ(CameraMenuController::cameraIndex, 0);
}

TEST_F(MenuCameraTest, ANewMenuStartsItsTourFromTheBeginning) {
    CameraMenuController::cameraIndex = 2;
    engine::GameObject* other = engine::CreateGameObject("Other Camera");
    other->AddComponent<CameraMenuController>();
    // No frame runs in between: adding the component is enough to reset the shared index.
    EXPECT_EQ(CameraMenuController::cameraIndex, -1);
}

}  // namespace
}  // namespace railmoor
