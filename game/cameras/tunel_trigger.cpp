/*
 * Swaps the locomotive's view on entry and restores it on exit. Both handlers judge by the view
 * saved on entry, held in one static shared by all triggers, so a view kept on the way in is also
 * left alone on the way out.
 */
#include "game/cameras/tunel_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

VortTrainEngine* Locomotive(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // Colliders with another tag give null, which both handlers ignore.
    return object.tag() == TunelTrigger::kLocomotiveTag ? object.GetComponent<VortTrainEngine>()
                                                        : nullptr;
}

}  // namespace

void TunelTrigger::OnTriggerEnter(engine::Collider& other) {
    VortTrainEngine* locomotive = Locomotive(other);
    if (!locomotive)
        return;
    lastCameraIndex = locomotive->cameraIndex;
    if (!KeptInTunnels(lastCameraIndex))
        locomotive->SetTunnelView();
}

void TunelTrigger::OnTriggerExit(engine::Collider& other) {
    VortTrainEngine* locomotive = Locomotive(other);
    if (locomotive && !KeptInTunnels(lastCameraIndex))
        locomotive->SetCamera(lastCameraIndex);
}

}  // namespace railmoor
