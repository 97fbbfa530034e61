#include "game/cameras/camera_subject.h"

#include "engine/core/game_object.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

VortTrainEngine* CameraSubject() {
    for (VortTrainEngine* locomotive : engine::FindObjectsOfType<VortTrainEngine>(true))
        if (!locomotive->gameObject().IsPendingDestroy())
            return locomotive;
    return nullptr;
}

}  // namespace railmoor
