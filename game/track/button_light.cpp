#include "game/track/button_light.h"

#include "engine/render/light.h"
#include "game/track/hud_button_support.h"

namespace railmoor {

ButtonLight::ButtonLight() {
    for (const char* name : {"OnLightClickDown", "OnButtonLightDown"})
        RegisterMethod(name, [this] { OnLightClickDown(); });
}

void ButtonLight::OnLightClickDown() {
    lightOn = !lightOn;
    // The locomotive's own lights are its headlights; the scene's lamps are not switched here.
    if (VortTrainEngine* locomotive = hud::CurrentLocomotive())
        for (engine::Light* light :
             locomotive->gameObject().GetComponentsInChildren<engine::Light>(true))
            light->SetEnabled(lightOn);
    hud::ShowIcon(iconButton, imgsLight, lightOn ? 1 : 0);
}

}  // namespace railmoor
