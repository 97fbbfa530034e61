/*
 * Ties the game's pause to the hub's isMiniMapMenuOn. The hub flips that flag before raising its
 * menu-show event, so the handler reads the new state; without a hub it would pass false.
 */
#include "game/menus/mini_map_pause_behaviour.h"

#include "engine/core/game_object.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

void MiniMapPauseBehaviour::Awake() {
    _menuManager = GetComponent<MiniMapMenuManager>();
}

void MiniMapPauseBehaviour::OnEnable() {
    if (_menuManager)
        _menuManager->MiniMapMenuShowEvent.Add(this, [this] { OnGamePause(); });
}

void MiniMapPauseBehaviour::OnDisable() {
    if (_menuManager)
        _menuManager->MiniMapMenuShowEvent.Remove(this);
}

void MiniMapPauseBehaviour::OnGamePause() {
    isPaused = _menuManager && _menuManager->isMiniMapMenuOn;
    NuvTools::PauseGame(isPaused);
}

}  // namespace railmoor
