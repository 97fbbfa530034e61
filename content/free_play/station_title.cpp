/*
 * Keeps a HUD label on the name of the menu controller's current station, rewriting the text only
 * when that station changes.
 */
#include "content/free_play/station_title.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/data/enum_text.h"
#include "game/economy/citie_manager.h"
#include "game/menus/menu_controller.h"

namespace railmoor {

void StationTitle::Start() {
    controller_ = engine::FindObjectOfType<MenuController>();
}

void StationTitle::Update() {
    const CitieManager* current = controller_ ? controller_->currentCitie : nullptr;
    // With no current station, the last name stays in the label.
    if (!label || !current || current == shown_)
        return;
    shown_ = current;
    label->text = LabelText(ToString(current->citie));
}

}  // namespace railmoor
