/*
 * Runs a looping showcase round the waiting locomotive and gives the camera up when driving
 * starts. PerformChanging collects the viewpoints and starts the round, LateUpdate dollies the
 * camera through MoveFoward, and ChangeCamera jumps to the next viewpoint when the time is up. Two
 * pieces of state decide whether the dolly runs: the follow component's inGame flag must be off
 * and cameraIndexMenu must be 0 to 3. The static calls work through `instance` and do nothing
 * while no controller exists.
 */
#include "game/cameras/camera_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_rig.h"
#include "game/cameras/camera_subject.h"
#include "game/cameras/driving_views.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {

CameraController* CameraController::instance = nullptr;

CameraController::CameraController() {
    instance = this;
    RegisterMethod("PerformChanging", [this] { PerformChanging(); });
}

CameraController::~CameraController() {
    // Only the registered controller clears the pointer, so an older one destroyed after its
    // successor was built leaves the successor registered.
    if (instance == this)
        instance = nullptr;
}

void CameraController::Start() {
    smoothFollow3d = GetComponent<SmoothFollow3D>();
    cameraOrbit = GetComponent<engine::Camera>();
}

void CameraController::ChangeToNewTrain() {
    if (instance)
        instance->Invoke("PerformChanging", kChangeDelay);
}

void CameraController::EndShowcase() {
    if (!instance)
        return;
    instance->cameraIndexMenu = -1;
    if (instance->smoothFollow3d)
        instance->smoothFollow3d->inGame = true;
}

void CameraController::ConvoyTurned() {
    if (!instance)
        return;
    if (instance->smoothFollow3d && !instance->smoothFollow3d->inGame) {
        instance->PerformChanging();
        return;
    }
    // Setting the index it already has runs the whole view set-up again round the turned
    // locomotive. A negative index means no driving view has been chosen, so there is nothing to
    // restore.
    if (VortTrainEngine* locomotive = CameraSubject(); locomotive && locomotive->cameraIndex >= 0)
        DrivingViews::Set(*locomotive, locomotive->cameraIndex);
}

void CameraController::PerformChanging() {
    listOfCameraPivots.clear();
    VortTrainEngine* locomotive = CameraSubject();
    for (int i = 0; i < kShowcasePivots; ++i)
        if (engine::Transform* pivot =
                locomotive ? FindBelow(locomotive->transform(),
                                       names::kPivotCameraPrefix + std::to_string(i))
                           : nullptr)
            listOfCameraPivots.push_back(pivot);
    cameraIndexMenu = -1;
    transform().SetParent(nullptr, true);
    if (smoothFollow3d)
        smoothFollow3d->inGame = false;
    if (locomotive) {
        locomotive->cameraIndex = -1;
        locomotive->OnButtonChangeCameraDown();
    }
    // This has to come last: DrivingViews::Next puts cameraIndexMenu back to -1, and the increment
    // from -1 is what makes the round start at viewpoint 0.
    ChangeCamera();
}

void CameraController::ChangeCamera() {
    if (smoothFollow3d)
        smoothFollow3d->inGame = false;
    totalMovingTime = 0;
    ++cameraIndexMenu;
    if (cameraIndexMenu >= kShowcasePivots)
        cameraIndexMenu = 0;
    // Viewpoints that were not found are left out of the list, so it can be shorter than four.
    // With three, index 3 makes no jump and the camera dollies on from where it stands for another
    // turn.
    if (static_cast<size_t>(cameraIndexMenu) < listOfCameraPivots.size()) {
        const engine::Transform& pivot = *listOfCameraPivots[static_cast<size_t>(cameraIndexMenu)];
        transform().SetPositionAndRotation(pivot.position(), pivot.rotation());
    }
}

void CameraController::MoveFoward() {
    // The default 2.5 metres a second for 3 seconds makes a dolly of roughly 7.5 metres. The frame
    // that changes viewpoint does not move forward as well, and its time already counts towards
    // the new one.
    if (totalMovingTime < fowardMovingTime)
        transform().SetPosition(transform().position() +
                                transform().forward() * (fowardSpeed * engine::Time::deltaTime()));
    else
        ChangeCamera();
    totalMovingTime += engine::Time::deltaTime();
}

void CameraController::LateUpdate() {
    if (smoothFollow3d && !smoothFollow3d->inGame && cameraIndexMenu >= 0 &&
        cameraIndexMenu < kShowcasePivots)
        MoveFoward();
}

void CameraController::HideCabs() {
    for (engine::GameObject* cab : cabs)
        if (cab)
            cab->SetActive(false);
}

void CameraController::ForgetPivots() {
    listOfCameraPivots.clear();
}

}  // namespace railmoor
