// The locomotive's answer to a finger on a driving slider while the safe brake is latched.
#include "engine/core/game_object.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

constexpr const char* kSafeBrakeOnMessage = "You must turn safe brake off.";

}  // namespace

void VortTrainEngine::OnSliderMouseDownHandler() {
    if (!safeBrakeIsOn)
        return;
    if (auto* hub = engine::FindObjectOfType<MiniMapMenuManager>(true))
        hub->OnNoMoneyMessage(kSafeBrakeOnMessage);
}

}  // namespace railmoor
