/*
 * Turns the standing convoy round and keeps the arrow picture in step with it. A press goes
 * through Turn, which changes the locomotive, redraws the arrow and then calls ReverseTrain; that
 * order matters, because ReverseTrain takes no argument and reads the new direction back from the
 * locomotive. The controller and locomotive are looked up on each call, so no pointer outlives a
 * respawn.
 */
#include "game/menus/button_rotate_train.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/stored_place.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonRotateTrain::ButtonRotateTrain() {
    RegisterMethod(messages::kToLeft, [this] { ToLeft(); });
    RegisterMethod(messages::kToRight, [this] { ToRight(); });
}

void ButtonRotateTrain::OnEnable() {
    ShowDirection();
}

void ButtonRotateTrain::Start() {
    ShowDirection();
}

void ButtonRotateTrain::ShowDirection() {
    auto* menu = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = menu ? menu->Locomotive() : nullptr;
    // The stored direction stands in until a locomotive exists, so the arrow is right before the
    // first spawn too.
    ShowDirection(locomotive ? locomotive->movementDirection : StoredDirection());
}

void ButtonRotateTrain::ShowDirection(int32_t direction) {
    // Set from the direction, never turned from the picture before: the two cannot drift apart.
    if (trainArrow)
        trainArrow->SetLocalRotation(direction == 1 ? engine::Quaternion::Euler(0, 180, 0)
                                                    : engine::Quaternion::identity);
}

void ButtonRotateTrain::Turn(int32_t direction) {
    auto* menu = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = menu ? menu->Locomotive() : nullptr;
    // Pressing the arrow of the current direction ends here, so it costs no respawn: with
    // direction 1, ToLeft does nothing and ToRight goes on with -1.
    if (!locomotive || locomotive->movementDirection == direction)
        return;
    // A missing picture is reported but does not stop the turn; ShowDirection skips the rotation
    // by itself.
    if (!trainArrow)
        engine::log::Error(kMissingArrowMessage);
    locomotive->movementDirection = direction;
    ShowDirection(direction);
    ReverseTrain();
}

void ButtonRotateTrain::ReverseTrain() {
    auto* menu = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = menu ? menu->Locomotive() : nullptr;
    if (!locomotive)
        return;
    engine::prefs::Action turn;
    if (auto* minimap = engine::FindObjectOfType<MiniMapMenuManager>();
        minimap && minimap->trainManager)
        minimap->trainManager->isNorthboundDirection = locomotive->movementDirection;
    // Written before ToInstantiate, so the stored direction is already the new one when the convoy
    // is spawned again.
    engine::prefs::SetInt(keys::kLastDirection, locomotive->movementDirection);
    menu->ToInstantiate(menu->SelectedTrain(), true);
}

}  // namespace railmoor
