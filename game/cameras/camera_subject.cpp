#include "game/cameras/camera_subject.h"

#include "engine/core/game_object.h"
#include "game/menus/menu_controller.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

VortTrainEngine* CameraSubject() {
    for (VortTrainEngine* locomotive : engine::FindObjectsOfType<VortTrainEngine>(true))
        if (!locomotive->gameObject().IsPendingDestroy())
            return locomotive;
    return nullptr;
}

bool StationViewWanted() {
    auto* controller = engine::FindObjectOfType<MenuController>();
    return controller && controller->mainMenuHUD && controller->mainMenuHUD->activeInHierarchy();
}

}  // namespace railmoor
