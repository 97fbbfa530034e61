/*
 * Puts the main camera into one of the views round the locomotive. Set goes through Next, which
 * settles on a valid index, stores it in cameraIndex and hands over to Apply. Apply first deals
 * with what depends on being in the cab or not, then runs the case for the view. Each case sets
 * the parent, lens, cab and behaviours itself, because Set can jump from any view to any other.
 * Either the camera becomes a child of the pivot, or it is detached and a behaviour is switched on
 * to move it.
 */
#include "game/cameras/driving_views.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/cameras/cab_controller.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/camera_rig.h"
#include "game/cameras/head_movement.h"
#include "game/cameras/nuv_orbit_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/menus/menu_controller.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor::DrivingViews {

namespace {

using engine::Vector3;

constexpr const char* kPivotName = names::kPivotMenuCameras;

// The braces in Apply fill these in order: {24, 8, 2, 100} is distance 24, height 8, height
// damping 2 and rotation damping 100.
struct Follow {
    float distance, height, heightDamping, rotationDamping;
};

void Detach(const CameraRig& rig) {
    rig.transform().SetParent(nullptr, true);
}

void Lens(const CameraRig& rig, float nearPlane, float fieldOfView) {
    rig.camera->nearClipPlane = nearPlane;
    rig.camera->fieldOfView = fieldOfView;
}

// In the cab the interior stands in for the locomotive's own body, which would fill the view.
void ShowExterior(VortTrainEngine& locomotive, bool shown) {
    if (engine::Transform* body = locomotive.transform().Find(names::kMeshPivot))
        for (engine::MeshRenderer* part :
             body->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            part->SetEnabled(shown);
}

// Only the cab view shows a cab.
void HideCab(const CameraRig& rig) {
    rig.HideCab();
}

void ViewPortOff(const CameraRig& rig) {
    if (rig.viewPort)
        rig.viewPort->SetEnabled(false);
}

void FollowOff(const CameraRig& rig) {
    if (rig.follow)
        rig.follow->SetEnabled(false);
}

// The target is a plain pointer into the convoy, which is why ReleaseCameras has to clear it
// before the convoy goes.
void FollowOn(const CameraRig& rig, engine::Transform& target, Follow f) {
    if (!rig.follow)
        return;
    rig.follow->SetEnabled(true);
    rig.follow->target = &target;
    rig.follow->distance = f.distance;
    rig.follow->height = f.height;
    rig.follow->heightDamping = f.heightDamping;
    rig.follow->rotationDamping = f.rotationDamping;
}

void ChildOf(const CameraRig& rig, engine::Transform& parent, const Vector3& local) {
    rig.transform().SetParent(&parent, false);
    rig.transform().SetLocalPosition(local);
    rig.transform().SetLocalRotation(engine::Quaternion::identity);
}

// The cab's head node sways the camera in the cab view; it rests in every other view.
HeadMovement* CabHead(engine::Transform& pivot) {
    auto heads = pivot.gameObject().GetComponentsInChildren<HeadMovement>(true);
    return heads.empty() ? nullptr : heads.front();
}

void RestHead(engine::Transform& pivot) {
    if (HeadMovement* head = CabHead(pivot))
        head->disable();
}

// The overlay and the interior are chosen separately: the overlay by the locomotive's own
// indexOfCab, the interior by the type of the train selected in the menu. Without a menu or its
// manager, only the overlay is shown.
void ShowCabOf(const CameraRig& rig, const VortTrainEngine& locomotive) {
    if (rig.cabOverlays)
        rig.cabOverlays->ShowCab(locomotive.indexOfCab);
    if (!rig.controller)
        return;
    auto* menu = engine::FindObjectOfType<MenuController>();
    if (!menu || !menu->menuManager())
        return;
    const auto kind = static_cast<size_t>(menu->SelectedTrain().trainType);
    // A negative type would have become a huge number in the cast to size_t, so this one
    // comparison rejects both ends of the range.
    if (kind < rig.controller->cabs.size() && rig.controller->cabs[kind])
        rig.controller->cabs[kind]->SetActive(true);
}

// Expects a rig with a camera and a cameraIndex already brought into range, both of which Next
// sees to.
void Apply(const CameraRig& rig, VortTrainEngine& locomotive) {
    engine::Transform& pivot = Pivot(locomotive);
    const bool inCab = locomotive.cameraIndex == static_cast<int32_t>(CameraView::camera_at_cab);
    // Done for every view, so leaving the cab by any route brings the body back.
    ShowExterior(locomotive, !inCab);
    if (!inCab)
        RestHead(pivot);
    switch (static_cast<CameraView>(locomotive.cameraIndex)) {
        case CameraView::camera_smooth_follow_near:
            Detach(rig);
            Lens(rig, 1, 60);
            HideCab(rig);
            ViewPortOff(rig);
            FollowOn(rig, pivot, {24, 8, 2, 100});
            break;
        case CameraView::camera_at_front:
            Lens(rig, 1, 60);
            HideCab(rig);
            ViewPortOff(rig);
            FollowOff(rig);
            ChildOf(rig, pivot, {0, 2, 0});
            break;
        case CameraView::camera_view_port_near:
            Detach(rig);
            HideCab(rig);
            Lens(rig, 2, 60);
            FollowOff(rig);
            ViewPortOff(rig);
            // The target is set while the behaviour is still off, so it is in place before Start
            // is sent and the behaviour is enabled.
            if (rig.viewPort)
                rig.viewPort->target = &pivot;
            // The camera becomes a child only for a moment, to be placed 7.5 m above and 15 m
            // behind in the pivot's own axes; detaching it then stops it from riding along as a
            // child.
            ChildOf(rig, pivot, {0, 7.5f, -15});
            Detach(rig);
            // Sent after the camera has its new place and target, so anything a Start reads from
            // them belongs to this view.
            rig.camera->gameObject().SendMessage("Start");
            if (rig.viewPort)
                rig.viewPort->SetEnabled(true);
            break;
        case CameraView::camera_at_cab:
            Lens(rig, 1, 60);
            ViewPortOff(rig);
            FollowOff(rig);
            ChildOf(rig, pivot, {0, 2, 0});
            // Enabling the head node moves the camera marked GameCamera onto that node, so it has
            // to follow ChildOf, which would pull the camera off again. Without a head node, the
            // place 2 m above the pivot stands.
            if (HeadMovement* head = CabHead(pivot))
                head->enable();
            // Everything is hidden first because ShowCabOf switches an interior on but never
            // another one off; the interior of a previous train would otherwise stay.
            HideCab(rig);
            ShowCabOf(rig, locomotive);
            break;
        case CameraView::camera_smooth_follow_far:
            HideCab(rig);
            Detach(rig);
            Lens(rig, 5, 40);
            ViewPortOff(rig);
            FollowOn(rig, pivot, {125, 100, 0.1f, 0.05f});
            break;
        case CameraView::camera_frontal:
            Detach(rig);
            Lens(rig, 1, 60);
            HideCab(rig);
            ViewPortOff(rig);
            FollowOn(rig, pivot, {-20, 8, 2, 100});
            if (rig.follow)
                rig.follow->smoothRotation = false;
            break;
        case CameraView::camera_last_wagon:
            Detach(rig);
            Lens(rig, 1, 60);
            HideCab(rig);
            ViewPortOff(rig);
            // Taking the last element needs a convoy that is not empty; Next ensures it by turning
            // this view into view 0 when there are no wagons.
            FollowOn(rig, locomotive.convoy.back()->transform(), {20, 8, 2, 100});
            if (rig.follow)
                rig.follow->inGame = true;
            break;
    }
}

}  // namespace

engine::Transform& Pivot(VortTrainEngine& locomotive) {
    engine::Transform* pivot = FindBelow(locomotive.transform(), kPivotName);
    return pivot ? *pivot : locomotive.transform();
}

void Next(VortTrainEngine& locomotive) {
    CameraRig rig = CameraRig::Main();
    if (!rig.camera)
        return;
    if (rig.orbit && rig.orbit->IsEnabled())
        rig.orbit->StopCamera();
    // A driving view ends the showcase; the showcase itself starts from view 0 and then moves on.
    if (rig.controller)
        rig.controller->cameraIndexMenu = -1;
    // From view 6 the sum is 7, which wraps to 0. The test for a negative value is for Set: index
    // -1 is stored as -2 and arrives here as -1, which also becomes 0.
    int32_t view = locomotive.cameraIndex + 1;
    if (view >= kCameraViews || view < 0 ||
        (view == static_cast<int32_t>(CameraView::camera_last_wagon) && locomotive.convoy.empty()))
        view = 0;
    locomotive.cameraIndex = view;
    Apply(rig, locomotive);
}

// Stores one less because Next adds one: Set with 4 stores 3 and Next shows 4. Next returns early
// without a main camera, and cameraIndex then stays at the lowered value.
void Set(VortTrainEngine& locomotive, int32_t index) {
    locomotive.cameraIndex = index - 1;
    Next(locomotive);
}

// Can follow any view, the cab included, so it brings back the body and rests the head before
// taking the camera. Only the near plane of the lens is set: after the far follow view the field
// of view stays at 40.
void Tunnel(VortTrainEngine& locomotive) {
    CameraRig rig = CameraRig::Main();
    if (!rig.camera)
        return;
    rig.camera->nearClipPlane = 1;
    HideCab(rig);
    ShowExterior(locomotive, true);
    RestHead(Pivot(locomotive));
    ViewPortOff(rig);
    FollowOff(rig);
    ChildOf(rig, Pivot(locomotive), {0, 4, -8.5f});
}

}  // namespace railmoor::DrivingViews
