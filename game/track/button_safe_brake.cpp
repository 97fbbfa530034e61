/*
 * Shows the icon for the locomotive's current brake flag, or icon 0 without a locomotive, then
 * hands the click to the sound controller if there is one.
 */
#include "game/track/button_safe_brake.h"

#include "game/track/hud_button_support.h"

namespace railmoor {

ButtonSafeBrake::ButtonSafeBrake() {
    RegisterMethod("OnButtonSafeBrake", [this] { OnButtonSafeBrake(); });
}

void ButtonSafeBrake::OnButtonSafeBrake() {
    soundController = hud::CurrentSoundController();
    dte = hud::CurrentLocomotive();
    hud::ShowIcon(iconButton, imgsBrake, dte && dte->safeBrakeIsOn ? 1 : 0);
    if (soundController)
        soundController->OnButtonSafeBrakeClick();
}

}  // namespace railmoor
