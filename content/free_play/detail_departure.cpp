/*
 * Adds a depart button to the station detail panel that passes its press on to the existing
 * departure object, and ties that object to the panel.
 */
#include "content/free_play/free_play_hud.h"
#include "content/free_play/hidden_behind_panel.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/deppart_button.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;

void PutDepartureInDetailPanel(DeppartButton& departure, MiniMapMenuManager& hub) {
    auto* detail = hub.GetComponent<MiniMapDetailShowBehaviour>();
    // The panel is set while the control canvas is built, so this has to be called afterwards;
    // without a panel the departure button is left as it was.
    if (!detail || !detail->detailPanel)
        return;
    engine::GameObject& panel = *detail->detailPanel;
    // In the footer, between the cash and the upgrade's price.
    PillButtonParts depart = PillButton(panel, "ButtonDepart", anchor::kBottom, {-150, 26},
                                        {300, 90}, "DEPART", theme::kGreen, HudArt::IconDepart);
    // Sent as a message to the departure's own object, so its handlers there do the work for both
    // buttons.
    depart.button->onClick.AddMessage(&departure.gameObject(), messages::kOnDepart);
    departure.gameObject().AddComponent<HiddenBehindPanel>()->panel = &panel;
}

}  // namespace railmoor
