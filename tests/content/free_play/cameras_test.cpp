#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/cameras/convoy_follow_camera.h"
#include "game/cameras/station_showcase_camera.h"
#include "game/menus/deppart_button.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

class CameraTest : public GameTest {
  protected:
    void Press(engine::GameObject& control) {
        engine::Vector2 at = engine::RectTransform::Of(control).ScreenBounds().center();
        engine::EventSystem::PointerDown(0, at);
        engine::EventSystem::PointerUp(0, at);
    }
    // Where the camera stands seen from the locomotive: behind (negative) or ahead along its
    // facing, to its right, and above.
    engine::Vector3 CameraFromLocomotive() {
        engine::Transform& loco =
            engine::FindObjectOfType<MenuController>()->Locomotive()->transform();
        engine::Vector3 forward = loco.forward();
        forward.y = 0;
        forward = forward.Normalized();
        engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up, forward);
        engine::Vector3 d = engine::Camera::main()->transform().position() - loco.position();
        return {engine::Vector3::Dot(d, right), d.y, engine::Vector3::Dot(d, forward)};
    }
    void Depart() {
        Press(engine::FindObjectOfType<DeppartButton>()->gameObject());
        // The button's animation, then a few seconds on the road for the view to settle.
        for (int i = 0; i < 200; ++i)
            runtime.Frame(kFrame);
    }
};

TEST_F(CameraTest, AtTheStationTheCameraShowsTheLocomotiveOffItsFrontQuarter) {
    StartGame();
    auto* showcase = engine::Camera::main()->gameObject().GetComponent<StationShowcaseCamera>();
    engine::Vector3 at = CameraFromLocomotive();
    EXPECT_NEAR(std::hypot(at.x, at.z), showcase->distance, 0.01f);
    EXPECT_NEAR(at.y, showcase->height, 0.01f);
    EXPECT_GT(at.z, 0) << "in front of the locomotive";
    EXPECT_GT(at.x, 0) << "on its right";
}

TEST_F(CameraTest, OnTheRoadTheCameraFollowsBehindAndTheViewButtonStepsThroughViews) {
    StartGame();
    Depart();
    auto* controller = engine::FindObjectOfType<MenuController>();
    ASSERT_FALSE(controller->mainMenuHUD->activeInHierarchy()) << "the station HUD has gone";
    auto* follow = engine::Camera::main()->gameObject().GetComponent<ConvoyFollowCamera>();
    engine::Vector3 at = CameraFromLocomotive();
    EXPECT_NEAR(at.z, -follow->views[0].distance, 1.5f);
    EXPECT_NEAR(at.y, follow->views[0].height, 1.5f);

    Press(Object("ButtonChangeCamera"));
    EXPECT_EQ(follow->view, 1);
    for (int i = 0; i < 120; ++i)
        runtime.Frame(kFrame);
    at = CameraFromLocomotive();
    EXPECT_NEAR(at.z, -follow->views[1].distance, 2.5f);
    EXPECT_NEAR(at.y, follow->views[1].height, 2.5f);
}

}  // namespace
}  // namespace free_play_testing
