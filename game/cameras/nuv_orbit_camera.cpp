/*
 * Orbits the camera round the locomotive during a HUD drag, then eases it back to the resting
 * angles. UpdateCameraStats(true) takes the target, attaches the look-at point and reads the
 * starting yaw; Update turns the angles, builds the pose from them and runs the return; StopCamera
 * detaches the camera and enables the follow component. Start has to run before that, since it
 * looks up the follow component and StopCamera skips a null one.
 */
#include "game/cameras/nuv_orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "game/cameras/camera_subject.h"
#include "game/cameras/hud_click_manager.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

using engine::Vector3;

namespace {

// The camera never sinks below this height while it orbits.
constexpr float kLowest = 1;
// Below this pitch the camera stops going lower and the look-at point rises instead.
constexpr float kLowestPitch = -20;

}  // namespace

NuvOrbitCamera::NuvOrbitCamera() {
    RegisterMethod("Start", [this] { Start(); });
}

void NuvOrbitCamera::Start() {
    smoothFollow3D = GetComponent<SmoothFollow3D>();
    AttachLookAt();
    CameraAngleY = cameraAngleYInitial;
}

void NuvOrbitCamera::AttachLookAt() {
    if (!toLookAt) {
        toLookAt = &engine::CreateGameObject(kLookAtName)->transform();
        firstLookAtY = 0;
    }
    // Zeroing the local position after the change of parent drops any raise left from an earlier
    // orbit. With no target the point stands at the scene root.
    toLookAt->SetParent(target, false);
    toLookAt->SetLocalPosition(Vector3::zero);
}

void NuvOrbitCamera::ForgetTarget() {
    target = nullptr;
    // Detached so that destroying the convoy does not take the point with it; AttachLookAt reuses
    // it for the next target.
    if (toLookAt)
        toLookAt->SetParent(nullptr, false);
}

void NuvOrbitCamera::UpdateCameraStats(bool action) {
    if (!action) {
        transform().SetParent(nullptr, true);
        return;
    }
    VortTrainEngine* locomotive = CameraSubject();
    target = locomotive ? &locomotive->transform() : nullptr;
    timecenter = 0;
    FirstClick = true;
    ctdReset = 0;
    AttachLookAt();
    // The orbit starts where the camera looks from, so the hand-over does not jump.
    CameraAngleX = transform().eulerAngles().y - rotationPositions.x;
    // The yaw has to be read before this, because attaching without keeping the world pose can
    // change the camera's rotation.
    if (target) {
        transform().SetParent(target, false);
        transform().SetLocalPosition(Vector3::zero);
    }
}

void NuvOrbitCamera::StopCamera() {
    canCenterView = false;
    // Detaches with the world pose kept, so the follow camera takes over from where the orbit
    // ended.
    UpdateCameraStats(false);
    if (smoothFollow3D)
        smoothFollow3D->SetEnabled(true);
    SetEnabled(false);
}

// Later touches override earlier ones: a begun or moved touch sets the flag, an ended or cancelled
// one clears it and a stationary one leaves it. A held mouse button counts whatever the touches
// say.
bool NuvOrbitCamera::Touched() {
    bool touch = false;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        switch (engine::Input::GetTouch(i).phase) {
            case engine::Input::TouchPhase::Began:
            case engine::Input::TouchPhase::Moved:
                touch = true;
                break;
            case engine::Input::TouchPhase::Ended:
            case engine::Input::TouchPhase::Canceled:
                touch = false;
                break;
            case engine::Input::TouchPhase::Stationary:
                break;
        }
    }
    return touch || engine::Input::GetMouseButton(0);
}

void NuvOrbitCamera::Update() {
    if (!target) {
        ctdReset = 1;
        return;
    }
    const float dt = engine::Time::deltaTime();
    bool touched = false;
    if (Touched()) {
        if (!HUDClickManager::clickOutsideUI) {
            engine::Vector2 pointer = engine::Input::touchCount() > 0
                                          ? engine::Input::GetTouch(0).position
                                          : engine::Input::mousePosition();
            if (FirstClick) {
                MouseStart = {pointer.x, pointer.y, 0};
                FirstClick = false;
            }
            const float dx = pointer.x - MouseStart.x;
            const float dy = pointer.y - MouseStart.y;
            CameraAngleX += dx * speedOfRotationX * dt;
            CameraAngleY =
                std::clamp(CameraAngleY - speedOfRotationY * dy * dt, minYAngle, maxYAngle);
            ctdRotateAlone = 0;
        }
        touched = true;
    }
    timecenter += dt;

    engine::Transform& self = transform();
    // The rotation goes first because the up and forward used for the position are read from it.
    self.SetEulerAngles({std::max(CameraAngleY, kLowestPitch) + rotationPositions.y,
                         CameraAngleX + rotationPositions.x, rotationPositions.z});
    Vector3 at = target->position() + self.up() * (distance * 0.35f) - self.forward() * distance;
    at.y = std::max(at.y, kLowest);
    self.SetPosition(at);
    if (toLookAt) {
        // The pitch holds at -20 while the point climbs 1 m for every further 10 degrees: -30
        // gives 1 m and the default limit of -40 gives 2 m.
        if (CameraAngleY < kLowestPitch)
            toLookAt->SetLocalPosition(
                {0, firstLookAtY + std::min((CameraAngleY - kLowestPitch) / -10.0f, 3.0f), 0});
        self.LookAt(toLookAt->position());
    }

    if (timecenter > kReturnAfter && !touched) {
        canCenterView = true;
        timecenter = 0;
    }
    if (canCenterView) {
        timecenter = 0;
        // Takes off a whole turn so the swing back stays short: with rest at 300, a yaw of 700
        // becomes 340 and needs 20 frames.
        if (CameraAngleX > posStopX + 360)
            CameraAngleX -= 360;
        if (CameraAngleX < posStopX - 360)
            CameraAngleX += 360;
        CameraAngleY = engine::Mathf::MoveTowards(CameraAngleY, posStopY, kReturnStep);
        CameraAngleX = engine::Mathf::MoveTowards(CameraAngleX, posStopX, kReturnStep);
        // MoveTowards stops exactly on its goal, so comparing floats for equality works here.
        if (CameraAngleX == posStopX && CameraAngleY == posStopY)
            StopCamera();
    }
    if (ctdReset == 0)
        firstPosition = self.position();
    ++ctdReset;
}

}  // namespace railmoor
