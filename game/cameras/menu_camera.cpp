/*
 * Runs a repeating tour of the menu viewpoints. A delayed PerformChanging gathers the pivots and
 * calls ChangeCamera, which steps the index and poses the camera; Update then dollies it until the
 * time is up and ChangeCamera steps on. The index and the instance are static, so the static entry
 * points need no reference and skip the component when there is none.
 */
#include "game/cameras/menu_camera.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/cameras/camera_subject.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/track/find_below.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/device_platform.h"
#include "toolkit/scene_names.h"

namespace railmoor {

CameraMenuController::CameraMenuController() {
    instance = this;
    // A new menu starts its tour from the beginning, whatever an earlier one left behind.
    cameraIndex = -1;
    // Invoke and CancelInvoke find the method by this string, so the three spellings must agree.
    RegisterMethod("PerformChanging", [this] { PerformChanging(); });
}

CameraMenuController::~CameraMenuController() {
    // A newer controller may already hold the slot; clearing it regardless would make that one
    // unreachable.
    if (instance == this)
        instance = nullptr;
}

void CameraMenuController::Awake() {
    mobile = DevicePlatform::IsMobile();
}

void CameraMenuController::ChangeToNewTrain() {
    if (instance)
        instance->Invoke("PerformChanging", kChangeDelay);
}

void CameraMenuController::EnableCameraMenuController() {
    if (instance)
        instance->SetEnabled(true);
}

void CameraMenuController::DisableCameraMenuController() {
    if (instance) {
        // A change asked for in the last 0.05 s may still be pending and could take the camera
        // back after the tour has stopped.
        instance->CancelInvoke("PerformChanging");
        instance->SetEnabled(false);
    }
    cameraIndex = -1;
    if (VortTrainEngine* locomotive = CameraSubject()) {
        locomotive->cameraIndex = -1;
        locomotive->OnButtonChangeCameraDown();
    }
}

void CameraMenuController::PerformChanging() {
    listOfCameraPivots.clear();
    for (int i = 0; i < kPivots; ++i) {
        const std::string name = names::kPivotCameraPrefix + std::to_string(i);
        engine::Transform* pivot = nullptr;
        if (cameraPivotsParent)
            pivot = FindBelow(*cameraPivotsParent, name);
        else if (engine::GameObject* found = engine::GameObject::Find(name))
            pivot = &found->transform();
        // Pivots not found are stored as null, which keeps each list position equal to the number
        // in the name.
        listOfCameraPivots.push_back(pivot);
    }
    ChangeCamera();
}

void CameraMenuController::ChangeCamera() {
    auto* camera = GetComponent<engine::Camera>();
    engine::RenderSettings& settings = engine::RenderSettings::current();
    const float far = mobile ? kMobileFar : kDesktopFar;
    if (camera)
        camera->farClipPlane = far;
    // Fog is complete exactly at the far plane, so scenery fades out before it is clipped.
    settings.fogEndDistance = far;
    settings.fogStartDistance = mobile ? kMobileFogStart : kDesktopFogStart;

    totalMovingTime = 0;
    cameraIndex = cameraIndex + 1 >= kPivots ? 0 : cameraIndex + 1;
    if (camera)
        camera->nearClipPlane = kNearPlane;
    const size_t index = static_cast<size_t>(cameraIndex);
    if (index < listOfCameraPivots.size() && listOfCameraPivots[index]) {
        // This component and the follow one write the camera's position themselves and would undo
        // the pivot's pose.
        if (auto* viewPort = GetComponent<ViewPortCamera>())
            viewPort->SetEnabled(false);
        if (auto* follow = GetComponent<SmoothFollow3D>())
            follow->SetEnabled(false);
        const engine::Transform& pivot = *listOfCameraPivots[index];
        transform().SetPositionAndRotation(pivot.position(), pivot.rotation());
    }
    // Replaces the near plane of 1 that every change sets above, so 4.5 lasts for viewpoint 1
    // alone.
    if (cameraIndex == 1 && camera)
        camera->nearClipPlane = kWideViewNearPlane;
}

void CameraMenuController::MoveFoward() {
    const float dt = engine::Time::deltaTime();
    if (totalMovingTime < fowardMovingTime) {
        // With the second addition below, each dolly frame counts twice: the limit of 3 is reached
        // after 1.5 s, about 9 m at 6 m/s.
        totalMovingTime += dt;
        transform().SetPosition(transform().position() +
                                transform().forward() * (fowardSpeed * dt));
    } else {
        totalMovingTime = 0;
        ChangeCamera();
    }
    totalMovingTime += dt;
}

void CameraMenuController::Update() {
    if (cameraIndex >= 0 && cameraIndex < kPivots)
        MoveFoward();
}

}  // namespace railmoor
