/*
 * Polls the back axis each update and turns a press into one action, quitting or sending
 * functionTarget to targetObject; blocked is set on the press and clears once the axis is no
 * longer above zero.
 */
#include "game/menus/device_back_button.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace railmoor {

void DeviceBackButton::Update() {
    const bool down = engine::Input::GetAxisRaw(kBackAxis) > 0;
    if (down && !blocked) {
        blocked = true;
        performAcition();
    } else if (!down) {
        blocked = false;
    }
}

void DeviceBackButton::performAcition() {
    if (action == Action::exit) {
        engine::Application::Quit();
        return;
    }
    if (targetObject)
        targetObject->SendMessage(functionTarget);
}

}  // namespace railmoor
