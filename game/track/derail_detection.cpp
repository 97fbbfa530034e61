/*
 * Carries a convoy's crash from the first counting hit to the return to the menu. OnCollisionEnter
 * filters the hits and Derail starts the sequence once; WreckCamera sets smoothFollow3D, which is
 * what makes Update begin turning the followed point. BackToMainMenu runs later by its registered
 * name and clears derailed.
 */
#include "game/track/derail_detection.h"

#include <random>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_rig.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"

namespace railmoor {

namespace {

// A sound still playing is left to finish, so a burst of hits does not keep restarting it.
void PlayUnlessPlaying(engine::AudioSource* source) {
    if (source && !source->isPlaying())
        source->Play();
}

void BreakJointOf(engine::Transform& car) {
    if (auto* joint = car.gameObject().GetComponent<engine::HingeJoint>())
        engine::Destroy(joint);
}

// Compares the top of both hierarchies, so the convoy and the things it can hit must hang under
// different roots.
bool SameConvoy(engine::Transform& a, engine::Transform& b) {
    return &a.root() == &b.root();
}

}  // namespace

DerailDetection::DerailDetection() {
    RegisterMethod("BackToMainMenu", [this] { BackToMainMenu(); });
}

void DerailDetection::OnCollisionEnter(const engine::Collision& collision) {
    if (!inGamePlay || !inGamePlay())
        return;
    // A hit that carries no collider skips this test and counts.
    if (collision.collider && SameConvoy(collision.collider->transform(), transform()))
        return;
    Derail();
    PlayUnlessPlaying(soundCrash);
}

void DerailDetection::Derail() {
    if (derailed)
        return;
    derailed = true;
    PlayUnlessPlaying(soundDerail);
    BreakConvoy();
    WreckCamera();
    if (showMissionFailed)
        showMissionFailed();
    Invoke("BackToMainMenu", kBackToMenuDelay);
}

void DerailDetection::WreckCamera() {
    CameraRig rig = CameraRig::Main();
    if (!rig.camera)
        return;
    rig.transform().SetParent(nullptr, true);
    rig.HideCab();
    if (rig.viewPort)
        rig.viewPort->SetEnabled(false);
    rig.camera->nearClipPlane = kWreckNearPlane;
    // Without a follow component or a centre of mass the camera stays detached where it is, and
    // smoothFollow3D stays unset, so Update turns nothing.
    if (!rig.follow || !centerOfMass)
        return;
    rig.follow->SetEnabled(true);
    rig.follow->inGame = true;
    rig.follow->target = centerOfMass;
    rig.follow->distance = kWreckCameraDistance;
    rig.follow->height = kWreckCameraHeight;
    smoothFollow3D = rig.follow;
}

void DerailDetection::Update() {
    // Scaling by the frame time keeps the turn independent of the frame rate: 20 degrees a second
    // makes about 100 degrees in the five seconds before the menu.
    if (smoothFollow3D && centerOfMass)
        centerOfMass->SetRotation(
            engine::Quaternion::AngleAxis(kWreckTurnRate * engine::Time::deltaTime(),
                                          centerOfMass->up()) *
            centerOfMass->rotation());
}

void DerailDetection::BreakConvoy() {
    engine::GameObject* convoy = engine::GameObject::FindWithTag(kConvoyTag);
    if (!convoy)
        return;
    engine::Transform& root = convoy->transform();
    const int count = root.childCount();
    if (count < 5) {
        for (int i = count == 2 ? 0 : 1; i < count; ++i)
            BreakJointOf(*root.GetChild(i));
        return;
    }
    static std::mt19937 random{std::random_device{}()};
    // The branch above keeps this range valid: four children would give 2 to 1, which the
    // distribution does not allow, while ten give 2 to 7.
    std::uniform_int_distribution<int> pick(2, count - 3);
    for (int n = 0; n < 2; ++n)
        BreakJointOf(*root.GetChild(pick(random)));
}

void DerailDetection::BackToMainMenu() {
    derailed = false;
    engine::log::Info("BackToMainMenu");
    if (hideMessagePanels)
        hideMessagePanels();
    if (quitToMenu)
        quitToMenu();
}

}  // namespace railmoor
