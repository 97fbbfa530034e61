/*
 * Makes an assigned video button pressable whenever the component is enabled.
 */
#include "game/data/panel_money.h"

#include "engine/ui/button.h"

namespace railmoor {

void PanelMoney::OnEnable() {
    if (videoButton)
        videoButton->SetInteractable(true);
}

}  // namespace railmoor
