/*
 * Matches the map view to the hub's isMiniMapMenuOn, which the hub flips before it raises the
 * menu-show event; the handler reads the new state and sets the panels, canvas, last-station
 * button and city icons from it. The marker has its own path: the timer, enabling the component
 * and opening the map all end in PositionTrain, which gets the locomotive from the menu controller
 * and converts its position with WorldToMap. OnEnable subscribes only if Awake has already found
 * the hub.
 */
#include "game/menus/mini_map_menu_active_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {

MiniMapMenuActiveBehaviour::MiniMapMenuActiveBehaviour() {
    // OnEnable starts and OnDisable cancels the timer by this same string, so the three spellings
    // must stay alike.
    RegisterMethod("MapUpdate", [this] { MapUpdate(); });
}

void MiniMapMenuActiveBehaviour::Awake() {
    _menuManager = engine::FindObjectOfType<MiniMapMenuManager>(true);
    engine::GameObject* control = engine::GameObject::Find(names::kControlCanvas);
    _canvas = control ? control->GetComponent<engine::Canvas>() : nullptr;
    if (!_canvas)
        engine::log::Error(MiniMapMenuManager::kMissingPanelError);
}

void MiniMapMenuActiveBehaviour::Start() {
    controller_ = engine::FindObjectOfType<MenuController>();
    PositionTrain();
}

void MiniMapMenuActiveBehaviour::OnEnable() {
    if (_menuManager)
        _menuManager->MiniMapMenuShowEvent.Add(this, [this] { OnTurnOnMenu(); });
    InvokeRepeating("MapUpdate", 0, kUpdateInterval);
    PositionTrain();
}

void MiniMapMenuActiveBehaviour::OnDisable() {
    if (_menuManager)
        _menuManager->MiniMapMenuShowEvent.Remove(this);
    CancelInvoke("MapUpdate");
}

void MiniMapMenuActiveBehaviour::OnTurnOnMenu() {
    if (!_menuManager)
        return;
    const bool open = _menuManager->isMiniMapMenuOn;
    _menuManager->ShowMapOnly(open);
    if (_canvas)
        _canvas->SetEnabled(open);
    if (!open)
        return;
    PositionTrain();
    if (lastStationButton)
        lastStationButton->SetActive(_menuManager->mainMenuManager &&
                                     !_menuManager->mainMenuManager->isInStation);
    if (_menuManager->MapScroll)
        if (auto* images = _menuManager->MapScroll->GetComponent<ImageMiniMapManager>())
            images->ShowMiniMapDetails();
}

void MiniMapMenuActiveBehaviour::MapUpdate() {
    PositionTrain();
}

engine::Vector2 MiniMapMenuActiveBehaviour::WorldToMap(const engine::Vector3& world) const {
    // sum.y is added to the world's z, and height is ignored. With the default values, world (308,
    // 148) gives -(100 * 0.4096) = -40.96 on both axes, and (208, 48) lands on the map's origin.
    return {-((world.x + sum.x) * multiplier), -((world.z + sum.y) * multiplier)};
}

// The locomotive is looked up each time: every respawn makes a new one.
void MiniMapMenuActiveBehaviour::PositionTrain() {
    // OnEnable can arrive here before Start has set the controller, so the lookup is repeated
    // until one is found.
    if (!controller_)
        controller_ = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = controller_ ? controller_->Locomotive() : nullptr;
    if (!locomotive || !playerPin)
        return;
    const engine::Transform& t = locomotive->transform();
    const engine::Vector2 at = WorldToMap(t.position());
    minimapPosition = {at.x, at.y, playerPin->transform().localPosition().z};
    playerPin->SetAnchoredPosition(at);
    // The offset goes with the negated map axes: a yaw of 0 turns the arrow to -90, a yaw of 90 to
    // -180.
    if (arrow)
        arrow->transform().SetLocalEulerAngles({0, 0, -(t.eulerAngles().y + 90)});
}

}  // namespace railmoor
