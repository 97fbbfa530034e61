/*
 * Passes a press on to the menu controller as a request to move to the button's fixed city; the
 * controller is looked up once in Start, and without one a press is only logged.
 */
#include "game/menus/button_change_station.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/menus/menu_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonChangeStation::ButtonChangeStation() {
    RegisterMethod(messages::kOnButtonClicked, [this] { OnButtonClicked(); });
}

void ButtonChangeStation::Start() {
    menuController_ = engine::FindObjectOfType<MenuController>();
    if (txtCityName)
        txtCityName->text = ToString(cities);
}

void ButtonChangeStation::OnButtonClicked() {
    engine::log::Info("cities: " + ToString(cities));
    if (menuController_)
        menuController_->ChangeStation(cities);
}

}  // namespace railmoor
