/*
 * Pressing and releasing arrive by method name, the two names in each list leading to one handler.
 * Both handlers look up the sound controller afresh, set the icon, then pass the event on; without
 * a controller only the icon changes.
 */
#include "game/track/button_bell.h"

#include "game/track/hud_button_support.h"

namespace railmoor {

ButtonBell::ButtonBell() {
    for (const char* name : {"OnBellClickDown", "OnButtonBellDown"})
        RegisterMethod(name, [this] { OnBellClickDown(); });
    for (const char* name : {"OnBellClickUp", "OnButtonBellUp"})
        RegisterMethod(name, [this] { OnBellClickUp(); });
}

void ButtonBell::OnBellClickDown() {
    soundController = hud::CurrentSoundController();
    hud::ShowIcon(iconButton, imgsBell, 1);
    if (soundController)
        soundController->OnButtonBellDown();
}

void ButtonBell::OnBellClickUp() {
    soundController = hud::CurrentSoundController();
    hud::ShowIcon(iconButton, imgsBell, 0);
    if (soundController)
        soundController->StopBell();
}

}  // namespace railmoor
