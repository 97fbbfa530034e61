/*
 * Forwards the locomotive's camera requests to DrivingViews, passing the engine itself;
 * ActivateGameCameras is the same request as SetCamera with index 0.
 */
#include "game/cameras/driving_views.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

void VortTrainEngine::OnButtonChangeCameraDown() {
    DrivingViews::Next(*this);
}

void VortTrainEngine::SetCamera(int32_t index) {
    DrivingViews::Set(*this, index);
}

void VortTrainEngine::ActivateGameCameras() {
    DrivingViews::Set(*this, 0);
}

void VortTrainEngine::SetTunnelView() {
    DrivingViews::Tunnel(*this);
}

}  // namespace railmoor
