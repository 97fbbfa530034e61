/*
 * Feeds simulated mouse, wheel and touch input to the orbit camera and checks the angles, field of
 * view and pose that come out. The fixture places a subject and a camera with both the follow and
 * the orbit behaviour; tests write to the global Input state, step the runtime and read the
 * orbit's angles. A press works like a joystick: the turn rate depends on how far the pointer has
 * moved from where it went down. Input, the event system and HUDClickManager::clickOutsideUI
 * outlive a test, so the fixture resets them at both ends.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cameras/hud_click_manager.h"
#include "game/cameras/nuv_mouse_orbit_vort.h"
#include "game/cameras/smooth_follow_3d.h"

namespace railmoor {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace Input = engine::Input;

constexpr double kFrame = 1.0 / 30;

class MouseOrbitTest : public ::testing::Test {
  protected:
    MouseOrbitTest() {
        Input::ReleaseAll();
        engine::EventSystem::Reset();
        engine::Screen::Report(1000, 600, 96);
        HUDClickManager::clickOutsideUI = true;
        subject = engine::CreateGameObject("Subject");
        subject->transform().SetPosition({10, 2, 40});
        engine::GameObject* object = engine::CreateGameObject("Main Camera");
        camera = object->AddComponent<engine::Camera>();
        camera->fieldOfView = 50;
        // The orbit is given no target of its own. The first test expects it to have taken this
        // one, so the follow target is set before the orbit is added and the first frame runs.
        object->AddComponent<SmoothFollow3D>()->target = &subject->transform();
        orbit = object->AddComponent<NuvMouseOrbitVort>();
        runtime.Frame(kFrame);
    }
    ~MouseOrbitTest() override {
        // A button or finger left down by one test would otherwise count as a running drag in the
        // next.
        Input::ReleaseAll();
        engine::EventSystem::Reset();
        HUDClickManager::clickOutsideUI = true;
    }

    // A control covering the screen's left half (pixels 0..500).
    void AddLeftPanel() {
        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The reference resolution equals the reported screen size, so canvas units are pixels.
        // The panel's centre is 250 left of the middle, at x = 250, and its width of 500 spans 0
        // to 500.
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1000, 600};
        engine::GameObject* panel = engine::CreateGameObject("Panel", &canvas->transform());
        auto& rect = engine::RectTransform::Of(*panel);
        rect.SetAnchoredPosition({-250, 0});
        rect.SetSizeDelta({500, 600});
        panel->AddComponent<engine::Image>();
        runtime.Frame(kFrame);
    }

    // Presses the mouse at `from`, drags to `to` and holds there for `frames` frames.
    void MouseDrag(Vector2 from, Vector2 to, int frames) {
        // The press gets a frame of its own at `from`, so the drag's origin is fixed before the
        // pointer moves. The button stays down afterwards: the caller either goes on moving the
        // pointer or calls Release().
        Input::SetMousePosition(from);
        Input::SetMouseButton(0, true);
        runtime.Frame(kFrame);
        Input::SetMousePosition(to);
        for (int i = 0; i < frames; ++i)
            runtime.Frame(kFrame);
    }

    void Release() {
        Input::SetMouseButton(0, false);
        // The frame lets the release be seen; without it the next press would look like the same
        // one still held.
        runtime.Frame(kFrame);
    }

    // Positions are those after the move and each finger takes half of the change. From 100 to 110
    // the fingers are at 445 and 555 with deltas of -5 and +5, so they came from 450 and 550.
    void Pinch(float span_before, float span_after) {
        const float half = (span_after - span_before) / 2;
        Input::SetTouches({{0, {500 - span_after / 2, 300}, {-half, 0}, Input::TouchPhase::Moved},
                           {1, {500 + span_after / 2, 300}, {half, 0}, Input::TouchPhase::Moved}});
        runtime.Frame(kFrame);
    }

    engine::Runtime runtime;
    engine::GameObject* subject = nullptr;
    engine::Camera* camera = nullptr;
    NuvMouseOrbitVort* orbit = nullptr;
};

TEST_F(MouseOrbitTest, StartsOnTheFollowTargetAndTakesOverAFixedViewpointWithoutAJump) {
    EXPECT_EQ(orbit->myTarget, &subject->transform());
    EXPECT_EQ(orbit->cameraOrbit, camera);
    const Vector3 centre = subject->transform().position();
    // The eyes differ in side, height and distance. The third is almost straight above the
    // subject, 38 up and 1 back, and the last is 1 below it, so steep and negative pitches must
    // also be taken over unchanged.
    for (const Vector3 eye :
         {Vector3{-20, 14, 10}, Vector3{30, 4, 90}, Vector3{10, 40, 39}, Vector3{-5, 1, 60}}) {
        SCOPED_TRACE(testing::Message() << eye.x << " " << eye.y << " " << eye.z);
        orbit->OrbitFrom(eye);
        runtime.Frame(kFrame);
        EXPECT_TRUE(Vector3::ApproxEquals(camera->transform().position(), eye, 1e-2f));
        EXPECT_TRUE(Vector3::ApproxEquals(camera->transform().forward(),
                                          (centre - eye).Normalized(), 1e-3f));
    }
}

TEST_F(MouseOrbitTest, PinchAndWheelZoomTheFieldOfViewWithinItsLimits) {
    struct Case {
        const char* what;
        float before, after;  // finger span in pixels
        float wheel;
        float fieldOfView;
    };
    // A pinch is worth half a degree per pixel and a notch four degrees, both from 50. Parting the
    // fingers by 300 px would give 50 - 150, held at 10; 30 notches would give 50 - 120, held at
    // 10 as well.
    const Case cases[] = {
        {"fingers part 10 px: 5 degrees narrower", 100, 110, 0, 45},
        {"fingers close 20 px: 10 degrees wider", 200, 180, 0, 60},
        {"fingers part far: held at the narrowest", 100, 400, 0, 10},
        {"fingers close far: held at the widest", 400, 100, 0, 100},
        {"two notches away: 8 degrees narrower", 0, 0, 2, 42},
        {"one notch back: 4 degrees wider", 0, 0, -1, 54},
        {"many notches: held at the narrowest", 0, 0, 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->fieldOfView = 50;
        orbit->CameraAngleX = 0;
        // A wheel value of zero marks a pinch case.
        if (c.wheel != 0) {
            Input::AddMouseScroll(c.wheel);
            runtime.Frame(kFrame);
        } else {
            Pinch(c.before, c.after);
            EXPECT_FLOAT_EQ(orbit->CameraAngleX, 0) << "a pinch frame turns nothing";
        }
        EXPECT_NEAR(camera->fieldOfView, c.fieldOfView, 1e-3f);
        // Lifting the fingers and running a frame keeps one case's pinch out of the next.
        Input::SetTouches({});
        runtime.Frame(kFrame);
    }
}

TEST_F(MouseOrbitTest, ADragTurnsFasterTheFurtherItGoesAndPitchStaysWithinItsLimits) {
    orbit->CameraAngleX = 0;
    orbit->CameraAngleY = 20;
    MouseDrag({600, 300}, {700, 300}, 30);
    // 100 px right for a second at 1 degree per pixel-second.
    EXPECT_NEAR(orbit->CameraAngleX, 100, 1);
    EXPECT_NEAR(orbit->CameraAngleY, 20, 1e-3f);
    Release();
    const float yaw = orbit->CameraAngleX;
    // A new press starts from where it is pressed: holding still turns nothing.
    MouseDrag({900, 100}, {900, 100}, 10);
    EXPECT_FLOAT_EQ(orbit->CameraAngleX, yaw);
    // The button is still down from the last MouseDrag, so this continues that drag with its
    // origin at (900, 100). Moving up lowers CameraAngleY and moving down raises it; two seconds
    // at 400 px or more reach either limit.
    Input::SetMousePosition({900, 500});  // far up: the pitch falls to its lowest
    for (int i = 0; i < 60; ++i)
        runtime.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit->CameraAngleY, orbit->minYAngle);
    Input::SetMousePosition({900, -900});
    for (int i = 0; i < 60; ++i)
        runtime.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit->CameraAngleY, orbit->maxYAngle);
    EXPECT_TRUE(Vector3::ApproxEquals(
        camera->transform().forward(),
        (subject->transform().position() - camera->transform().position()).Normalized(), 1e-3f))
        << "it keeps looking at the target";
}

TEST_F(MouseOrbitTest, APressBegunOnAControlDoesNotTurnUnlessItIsTheHudsFreeArea) {
    AddLeftPanel();
    orbit->CameraAngleX = 0;
    MouseDrag({200, 300}, {450, 300}, 15);
    EXPECT_FLOAT_EQ(orbit->CameraAngleX, 0) << "begun on the panel";
    // Moving off the panel while held changes nothing: the press began on the control.
    Input::SetMousePosition({900, 300});
    runtime.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit->CameraAngleX, 0);
    Release();

    // 500 px left for half a second is about -250 degrees, so the bound of -100 leaves a wide
    // margin.
    MouseDrag({700, 300}, {200, 300}, 15);
    EXPECT_LT(orbit->CameraAngleX, -100) << "begun beside the panel, it turns over it";
    Release();

    const float yaw = orbit->CameraAngleX;
    HUDClickManager::clickOutsideUI = false;  // the HUD's free area took the press
    // Starts at the same point on the panel as the first drag, which turned nothing; the flag
    // makes the difference. 100 px for half a second is about 50 degrees, well above the 20
    // required.
    MouseDrag({200, 300}, {300, 300}, 15);
    EXPECT_GT(orbit->CameraAngleX, yaw + 20);
    Release();
}

}  // namespace
}  // namespace railmoor
