/*
 * Picks a destination among the owned cities and shows an object only at a station. StationChoice
 * keeps an offset into the list of owned cities without the current one; Step moves it, Update
 * watches for a new city or count, and both leave the work to Refresh, which rebuilds the list.
 */
#include "content/free_play/station_choice.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/citie_manager.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/button_change_station.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {
StationChoice::StationChoice() {
    RegisterMethod("Next", [this] { Step(1); });
    RegisterMethod("Previous", [this] { Step(-1); });
}

void StationChoice::Step(int32_t step) {
    // May go below zero or past the end; Refresh wraps it.
    offset_ += step;
    Refresh();
}

void StationChoice::Start() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
    controller_ = engine::FindObjectOfType<MenuController>();
    Refresh();
}

void StationChoice::Update() {
    const std::size_t owned = hub_ && hub_->trainManager ? hub_->trainManager->cities.size() : 0;
    const CitieManager* at = controller_ ? controller_->currentCitie : nullptr;
    if (at != shownAt_ || owned != ownedCount_)
        Refresh();
}

void StationChoice::Refresh() {
    const CitieManager* at = controller_ ? controller_->currentCitie : nullptr;
    // Recorded before the early return below, or Update would refresh every frame while there is
    // nothing to choose.
    shownAt_ = at;
    ownedCount_ = hub_ && hub_->trainManager ? hub_->trainManager->cities.size() : 0;
    // The owned stations but the one the convoy stands at, in purchase order.
    std::vector<Cities> others;
    if (hub_ && hub_->trainManager)
        for (const City& city : hub_->trainManager->cities)
            if (!at || at->citie != city.CityName())
                others.push_back(city.CityName());
    if (go)
        go->SetInteractable(!others.empty());
    if (!station || others.empty())
        return;
    const auto count = static_cast<int32_t>(others.size());
    // The remainder keeps its sign, hence the added count: with 3 stations, -1 becomes 2, the
    // last, and 3 becomes 0.
    offset_ = ((offset_ % count) + count) % count;
    const Cities chosen = others[static_cast<std::size_t>(offset_)];
    station->cities = chosen;
    if (station->txtCityName)
        station->txtCityName->text = ToString(chosen);
}

void ShownAtStation::Start() {
    menu_ = engine::FindObjectOfType<MainMenuManager>();
}

void ShownAtStation::LateUpdate() {
    // Without a menu the target is hidden.
    const bool show = menu_ && menu_->isInStation;
    if (target && target->activeSelf() != show)
        target->SetActive(show);
}

}  // namespace railmoor
