#include "game/cameras/camera_subject.h"

#include "engine/core/game_object.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

VortTrainEngine* CameraSubject() {
    // Lookups by type skip objects on their way out, so the first one found is the subject.
    return engine::FindObjectOfType<VortTrainEngine>(true);
}

}  // namespace railmoor
