/*
 * Writes the player's cash to two labels when the hub raises UpdadeStatusToUIEvent, and once at
 * start. The amount comes from a static call on MiniMapTrainManager, so filling the labels does
 * not depend on finding the hub.
 */
#include "game/menus/mini_map_updade_status_to_ui_behaviour.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {

void MiniMapUpdadeStatusToUIBehaviour::Awake() {
    hub_ = GetComponent<MiniMapMenuManager>();
}

void MiniMapUpdadeStatusToUIBehaviour::OnEnable() {
    if (hub_)
        hub_->UpdadeStatusToUIEvent.Add(this, [this] { OnUpdadeStatus(); });
}

void MiniMapUpdadeStatusToUIBehaviour::OnDisable() {
    if (hub_)
        hub_->UpdadeStatusToUIEvent.Remove(this);
}

// llround takes halves away from zero: 1249.5 shows as 1250.
void MiniMapUpdadeStatusToUIBehaviour::OnUpdadeStatus() {
    // The nearest whole number, no separators.
    const std::string cash =
        std::to_string(static_cast<long long>(std::llround(MiniMapTrainManager::VirtualMoney())));
    for (engine::Text* label : {cashText, mainCashText})
        if (label)
            label->text = cash;
}

}  // namespace railmoor
