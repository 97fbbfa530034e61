#include "game/world/light_finder.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/sky/sky.h"
#include "game/track/button_light.h"

namespace railmoor {
namespace {

// The HUD button, found again each frame (the convoy is rebuilt under it, the HUD stays); it
// counts while the driving HUD is hidden at the station.
ButtonLight* HeadlightButton() {
    return engine::FindObjectOfType<ButtonLight>(true);
}

}  // namespace

void LightFinder::Start() {
    // A new convoy under a button that is on starts with its light on, and the other way.
    ButtonLight* button = HeadlightButton();
    automaticLight = button && button->lightOn;
    for (engine::Light* light : gameObject().GetComponentsInChildren<engine::Light>(true))
        light->SetEnabled(automaticLight);
}

bool LightFinder::LightsOn(ButtonLight* button) const {
    return button ? button->lightOn : automaticLight;
}

void LightFinder::SwitchTo(bool on, ButtonLight* button) {
    if (button) {
        button->OnLightClickDown();
    } else {
        for (engine::Light* light : gameObject().GetComponentsInChildren<engine::Light>(true))
            light->SetEnabled(on);
    }
    automaticLight = on;
}

void LightFinder::Update() {
    const auto* sky = engine::FindObjectOfType<engine::Sky>();
    if (!sky)
        return;
    const bool night = IsNightHour(sky->Hour());
    if (!known_span_ || night != night_) {
        night_ = night;
        known_span_ = true;
        by_hand_ = false;
    }
    ButtonLight* button = HeadlightButton();
    const bool on = LightsOn(button);
    if (on != automaticLight) {
        by_hand_ = true;  // pressed since this component last switched it
        automaticLight = on;
    }
    if (!by_hand_ && on != night)
        SwitchTo(night, button);
}

}  // namespace railmoor
