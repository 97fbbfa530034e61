/*
 * Press and release are mirror images: each looks up the current sound controller and locomotive,
 * sets the icon, tells the sound and scales the smoke.
 */
#include "game/track/button_horn.h"

#include "engine/render/particle_system.h"
#include "game/track/hud_button_support.h"

namespace railmoor {

ButtonHorn::ButtonHorn() {
    RegisterMethod("OnButtonHornDown", [this] { OnButtonHornDown(); });
    RegisterMethod("OnButtonHornUp", [this] { OnButtonHornUp(); });
}

void ButtonHorn::FindConvoy() {
    soundController = hud::CurrentSoundController();
    dte = hud::CurrentLocomotive();
}

void ButtonHorn::OnButtonHornDown() {
    FindConvoy();
    hud::ShowIcon(iconButton, imgsHorn, 1);
    if (soundController)
        soundController->OnButtonHornDown();
    ScaleSmoke(2);
}

void ButtonHorn::OnButtonHornUp() {
    FindConvoy();
    hud::ShowIcon(iconButton, imgsHorn, 0);
    if (soundController)
        soundController->OnButtonHornUp();
    ScaleSmoke(0.5f);
}

// Sizes vary around startSize by a fraction, so scaling it scales the smallest and the largest.
void ButtonHorn::ScaleSmoke(float factor) const {
    // This multiplies the live value, so a press and a release must come in pairs: a startSize of
    // 3 becomes 6 and returns to 3.
    if (dte && dte->trainSmoke)
        dte->trainSmoke->startSize *= factor;
}

}  // namespace railmoor
