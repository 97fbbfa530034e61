/*
 * Checks where the camera stands and looks, first in the showcase at the station and then on the
 * road. The tests start the real game, press controls through pointer events and step frames so
 * the camera can move before it is measured. Positions on the road are taken in the locomotive's
 * own space, so they don't depend on where the train is or which way it faces.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/cameras/cab_controller.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/head_movement.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/menus/deppart_button.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

class CameraTest : public GameTest {
  protected:
    // Sends down and up at the same point and runs no frame itself. A caller that needs the effect
    // to play out must step frames afterwards.
    void Press(engine::GameObject& control) {
        engine::Vector2 at = engine::RectTransform::Of(control).ScreenBounds().center();
        engine::EventSystem::PointerDown(0, at);
        engine::EventSystem::PointerUp(0, at);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(kFrame);
    }
    VortTrainEngine& Locomotive() {
        return *engine::FindObjectOfType<MenuController>()->Locomotive();
    }
    engine::Transform& Camera() { return engine::Camera::main()->transform(); }
};

TEST_F(CameraTest, AtTheStationTheShowcaseGoesRoundTheLocomotivesViewpoints) {
    StartGame();
    auto* controller = CameraController::instance;
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->listOfCameraPivots.size(), 4u);
    const int first = controller->cameraIndexMenu;
    EXPECT_GE(first, 0);
    bool onLocomotive = false;
    // Climbs from the first viewpoint through its parents until it meets the locomotive or runs
    // out of parents.
    for (engine::Transform* t = controller->listOfCameraPivots[0]; t; t = t->parent())
        onLocomotive |= t == &Locomotive().transform();
    EXPECT_TRUE(onLocomotive) << "the viewpoints travel with the locomotive";
    // The cast drops a fraction of a frame, and the two extra frames carry the showcase past its
    // moving time.
    Frames(static_cast<int>(controller->fowardMovingTime / kFrame) + 2);
    // Wraps at four viewpoints: after index 3 comes 0.
    EXPECT_EQ(controller->cameraIndexMenu, (first + 1) % 4);
    // Each viewpoint looks at the locomotive.
    engine::Vector3 toLocomotive =
        (Locomotive().transform().position() - Camera().position()).Normalized();
    // For unit vectors a dot product of 0.8 is an angle of about 37 degrees, so the locomotive
    // need not be dead centre.
    EXPECT_GT(engine::Vector3::Dot(Camera().forward(), toLocomotive), 0.8f);
}

TEST_F(CameraTest, OnTheRoadTheButtonCyclesSevenDifferentViewsAndTheCabOfTheTraction) {
    StartGame();
    Press(engine::FindObjectOfType<DeppartButton>()->gameObject());
    Frames(200);
    auto* follow = engine::Camera::main()->gameObject().GetComponent<SmoothFollow3D>();
    ASSERT_TRUE(follow->inGame) << "the departure ended the showcase";
    EXPECT_EQ(CameraController::instance->cameraIndexMenu, -1);
    EXPECT_EQ(Locomotive().cameraIndex, 0);
    engine::Vector3 local = Locomotive().transform().InverseTransformPoint(Camera().position());
    EXPECT_LT(local.z, -10) << "behind the locomotive";

    // Hold the convoy still so each view is measured from the same place.
    Locomotive().sliderThrottle->SetValue(0);
    Locomotive().sliderBrake->SetValue(1);
    Frames(150);
    // Where the camera stands and looks, its lens, and whether a cab interior is in the picture.
    std::set<std::tuple<int, int, int, int>> poses;
    // Starts at 1 because view 0 was checked above. The seventh press gives 7 % 7 = 0 and so
    // proves that the cycle closes.
    for (int view = 1; view <= 7; ++view) {
        Press(Object("ButtonChangeCamera"));
        EXPECT_EQ(Locomotive().cameraIndex, view % 7);
        // The index changes with the press itself, but the camera is given 90 frames to settle
        // before its pose is read.
        Frames(90);
        engine::Vector3 at = Locomotive().transform().InverseTransformPoint(Camera().position());
        engine::Vector3 look = Camera().forward();
        const bool cabShown = view % 7 == 3;
        int activeCabs = 0;
        // Empty entries in the list are skipped, and a cab under an inactive parent doesn't count
        // as shown.
        for (engine::GameObject* cab : CameraController::instance->cabs)
            activeCabs += cab && cab->activeInHierarchy();
        EXPECT_EQ(activeCabs, cabShown ? 1 : 0) << view % 7;
        auto* overlays = engine::Camera::main()->gameObject().GetComponent<CabController>();
        int activeOverlays = 0;
        for (engine::GameObject* overlay : overlays->listOfCabs)
            activeOverlays += overlay && overlay->activeInHierarchy();
        EXPECT_EQ(activeOverlays, cabShown ? 1 : 0) << view % 7;
        // The search includes inactive objects, so the component is found in the outside views
        // too.
        auto* head = Locomotive().gameObject().GetComponentInChildren<HeadMovement>(true);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->cameraEnable, cabShown) << "the head rocks the cab view only";
        if (cabShown) {
            EXPECT_TRUE(CameraController::instance->cabs[0]->activeInHierarchy())
                << "the LS08 is a steam engine";
            EXPECT_TRUE(overlays->listOfCabs[0]->activeInHierarchy()) << "with its sooted glass";
            EXPECT_EQ(Camera().parent(), &head->transform());
        }
        // Rounds the pose to coarse whole numbers so that tiny movements don't pass for a new
        // view. A camera at (1, 2, -10) gives 1 + 14 - 30 = -15, and a look.y of 0.26 gives 5.
        poses.insert({static_cast<int>(at.x + at.y * 7 + at.z * 3), static_cast<int>(look.y * 20),
                      static_cast<int>(engine::Camera::main()->fieldOfView), activeCabs});
    }
    // A set drops duplicates, so two views with the same rounded pose would leave fewer than
    // seven.
    EXPECT_EQ(poses.size(), 7u) << "seven views, seven pictures";
}

}  // namespace
}  // namespace free_play_testing
