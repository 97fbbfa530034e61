/*
 * Hands the camera from the driving view to the orbit camera when the player presses the view
 * area. Start finds both behaviours and switches the orbit off; clicked switches it on and the
 * view's own behaviours off, since they would compete for the same camera. HoldOrbit does the same
 * from code and then sets the angle.
 */
#include "game/cameras/hud_click_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_subject.h"
#include "game/cameras/nuv_orbit_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

void HUDClickManager::Start() {
    nuvCamera = engine::FindObjectOfType<NuvOrbitCamera>(true);
    smoothFollow3D = engine::FindObjectOfType<SmoothFollow3D>(true);
    if (nuvCamera)
        nuvCamera->SetEnabled(false);
}

// Only views 0, 2 and 4, the near follow, view-port and far follow views, may be orbited.
bool HUDClickManager::OrbitView() {
    VortTrainEngine* locomotive = CameraSubject();
    if (!locomotive)
        return false;
    const int32_t view = locomotive->cameraIndex;
    return view == 0 || view == 2 || view == 4;
}

void HUDClickManager::clicked() {
    if (!OrbitView() || !nuvCamera)
        return;
    // Starting from the follow camera's distance keeps the zoom of the current view, for example
    // 125 in the far one.
    if (smoothFollow3D)
        nuvCamera->distance = smoothFollow3D->distance;
    nuvCamera->UpdateCameraStats(true);
    clickOutsideUI = false;
    if (smoothFollow3D)
        smoothFollow3D->SetEnabled(false);
    // The fixed-offset view would pull the camera back every frame.
    if (auto* viewPort = nuvCamera->GetComponent<ViewPortCamera>())
        viewPort->SetEnabled(false);
    nuvCamera->SetEnabled(true);
}

void HUDClickManager::HoldOrbit(float degrees) {
    auto* area = engine::FindObjectOfType<HUDClickManager>();
    VortTrainEngine* locomotive = CameraSubject();
    if (!area || !area->nuvCamera || !locomotive)
        return;
    // clicked does nothing in a view that cannot be orbited; the angle below is then still
    // written, but the orbit stays off.
    if (!area->nuvCamera->IsEnabled())
        area->clicked();
    // With the locomotive heading 90, `degrees` 30 and no rotation offset, the angle becomes 90 -
    // 30 = 60; 0 degrees looks along the heading from behind.
    NuvOrbitCamera& orbit = *area->nuvCamera;
    // The camera stands where it looks from: `degrees` clockwise from behind, seen from above.
    orbit.CameraAngleX =
        locomotive->transform().eulerAngles().y - degrees - orbit.rotationPositions.x;
    orbit.timecenter = 0;
    orbit.canCenterView = false;
}

void HUDClickManager::parouClick() {
    if (OrbitView())
        clickOutsideUI = true;
}

}  // namespace railmoor
