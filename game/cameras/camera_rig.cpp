/*
 * Gathers the main camera's behaviours into one struct of pointers, any of which may be null, and
 * cuts the ties between cameras and a departing convoy. A rig holds plain pointers that it does
 * not own, so callers take a new one from Main for each set-up instead of keeping it.
 */
#include "game/cameras/camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/cameras/cab_controller.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/nuv_orbit_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"

namespace railmoor {

namespace {

// Walks up the parents from `t`, counting the root itself as inside. A null start gives false, so
// behaviours without a target are passed over.
bool Within(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->parent())
        if (t == &root)
            return true;
    return false;
}

}  // namespace

CameraRig CameraRig::Main() {
    CameraRig rig;
    rig.camera = engine::Camera::main();
    if (!rig.camera)
        return rig;
    engine::GameObject& object = rig.camera->gameObject();
    rig.follow = object.GetComponent<SmoothFollow3D>();
    rig.viewPort = object.GetComponent<ViewPortCamera>();
    rig.orbit = object.GetComponent<NuvOrbitCamera>();
    rig.controller = object.GetComponent<CameraController>();
    rig.cabOverlays = object.GetComponent<CabController>();
    return rig;
}

// Needs a rig whose `camera` is not null; callers check that after Main.
engine::Transform& CameraRig::transform() const {
    return camera->transform();
}

void CameraRig::HideCab() const {
    if (cabOverlays)
        cabOverlays->HideCab();
    if (controller)
        controller->HideCabs();
}

// Must run while the convoy still exists, since the test follows the parent links of its
// transforms. It goes through all the cameras and behaviours the lookups return, not just those of
// the main camera.
void ReleaseCameras(engine::GameObject& convoy) {
    const engine::Transform& root = convoy.transform();
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>(true))
        if (Within(camera->transform().parent(), root))
            camera->transform().SetParent(nullptr, true);
    for (SmoothFollow3D* follow : engine::FindObjectsOfType<SmoothFollow3D>(true))
        if (Within(follow->target, root))
            follow->target = nullptr;
    for (ViewPortCamera* viewPort : engine::FindObjectsOfType<ViewPortCamera>(true))
        if (Within(viewPort->target, root))
            viewPort->target = nullptr;
    // Either pointer inside the convoy is enough, because the look-at point may belong to it when
    // the target does not.
    for (NuvOrbitCamera* orbit : engine::FindObjectsOfType<NuvOrbitCamera>(true))
        if (Within(orbit->target, root) || Within(orbit->toLookAt, root))
            orbit->ForgetTarget();
    if (CameraController::instance)
        CameraController::instance->ForgetPivots();
}

}  // namespace railmoor
