/*
 * Turns pointer drags, pinches and wheel steps into an orbit round `myTarget`. Update zooms, lets
 * Dragging decide whether the pointer may turn the camera, changes the two angles and has Place
 * derive the pose from them. OrbitFrom runs Place's geometry backwards, so the formulas in both
 * must change together.
 */
#include "game/cameras/nuv_mouse_orbit_vort.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pinch_gesture.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/cameras/hud_click_manager.h"
#include "game/cameras/smooth_follow_3d.h"

namespace railmoor {

using engine::Vector3;
namespace Input = engine::Input;

namespace {

// The camera sits this far above its line of sight per metre of distance.
constexpr float kRise = 0.35f;

engine::Vector2 Pointer() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

bool PressBegan() {
    if (Input::touchCount() == 1)
        return Input::GetTouch(0).phase == Input::TouchPhase::Began;
    return Input::GetMouseButtonDown(0);
}

bool PressHeld() {
    if (Input::touchCount() == 1) {
        const auto phase = Input::GetTouch(0).phase;
        return phase != Input::TouchPhase::Ended && phase != Input::TouchPhase::Canceled;
    }
    return Input::GetMouseButton(0);
}

}  // namespace

void NuvMouseOrbitVort::Start() {
    if (auto* follow = GetComponent<SmoothFollow3D>(); follow && follow->target)
        myTarget = follow->target;
    ctdReset = 1;
    cameraOrbit = GetComponent<engine::Camera>();
}

void NuvMouseOrbitVort::OrbitFrom(const Vector3& eye) {
    if (!myTarget)
        return;
    const Vector3 offset = eye - myTarget->position();
    const float length = offset.Magnitude();
    // An eye on the target gives no direction; the old angles stay and the division below is
    // avoided.
    if (length < 1e-3f)
        return;
    // Place puts the eye `distance` back and 0.35 of that up, at right angles, so the gap is
    // distance * sqrt(1.1225): an eye 26.49 m away gives 25.
    distance = length / std::sqrt(1 + kRise * kRise);
    const Vector3 away = offset / length;
    // The camera looks at the target from `kRise` above its own forward line, so its pitch is
    // the slope down to the target less that rise's angle.
    CameraAngleY =
        (std::asin(std::clamp(away.y, -1.0f, 1.0f)) - std::atan(kRise)) * engine::Mathf::Rad2Deg;
    CameraAngleX = std::atan2(-away.x, -away.z) * engine::Mathf::Rad2Deg;
}

bool NuvMouseOrbitVort::Dragging(Vector3& at) {
    const engine::Vector2 pointer = Pointer();
    // Judged only as the press begins, so a drag that started freely may pass over a control
    // later; the verdict holds until the release.
    if (PressBegan())
        pressCounts_ =
            !HUDClickManager::clickOutsideUI || !engine::EventSystem::RaycastTop(pointer);
    if (!PressHeld())
        pressCounts_ = false;
    at = {pointer.x, pointer.y, 0};
    return pressCounts_;
}

void NuvMouseOrbitVort::Zoom(float degrees) {
    if (cameraOrbit)
        cameraOrbit->fieldOfView =
            std::clamp(cameraOrbit->fieldOfView + degrees, minFieldOfView, maxFieldOfView);
}

void NuvMouseOrbitVort::Place() {
    engine::Transform& self = transform();
    // These angles only supply the up and forward used for the position. LookAt then sets the
    // final rotation, which for a pitch of 20 looks down about 39.3 degrees.
    self.SetEulerAngles({CameraAngleY, CameraAngleX, 0});
    self.SetPosition(myTarget->position() + self.up() * (distance * kRise) -
                     self.forward() * distance);
    self.LookAt(myTarget->position());
}

void NuvMouseOrbitVort::Update() {
    if (!myTarget)
        return;
    if (auto pinch = Input::CurrentPinch()) {
        // Fingers closing widen the view; the pinch frame turns nothing.
        Zoom(-pinch->Spread() * perspectiveZoomSpeed);
        return;
    }
    Zoom(-Input::WheelSteps() * wheelZoomStep);
    Vector3 pointer;
    if (Dragging(pointer)) {
        if (FirstClick) {
            MouseStart = pointer;
            FirstClick = false;
        }
        const float dt = engine::Time::deltaTime();
        // The offset from the press point is a rate, not an angle: 100 pixels in x turn the yaw
        // 100 degrees a second, and 100 in y lower the pitch by 50 a second.
        CameraAngleX += (pointer.x - MouseStart.x) * speedOfRotationX * dt;
        CameraAngleY = std::clamp(CameraAngleY - speedOfRotationY * (pointer.y - MouseStart.y) * dt,
                                  minYAngle, maxYAngle);
    } else {
        FirstClick = true;
    }
    Place();
    ++ctdReset;
}

}  // namespace railmoor
