/*
 * Loads the named scene on the first press and ignores later ones; an empty name logs an error and
 * leaves switching_ unset, so a later press tries again.
 */
#include "game/menus/scene_switch_button.h"

#include "engine/core/log.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/scene_names.h"

namespace railmoor {

SceneSwitchButton::SceneSwitchButton() {
    RegisterMethod(messages::kOnSwitchScene, [this] { OnSwitchScene(); });
}

void SceneSwitchButton::OnSwitchScene() {
    if (switching_)
        return;
    if (sceneName.empty()) {
        engine::log::Error("SceneSwitchButton: no scene to open");
        return;
    }
    switching_ = true;
    NuvTools::LoadScene(sceneName);
}

}  // namespace railmoor
