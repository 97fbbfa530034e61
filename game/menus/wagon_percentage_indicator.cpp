/*
 * Lights the load bars on the wagon slot cards. While enabled, the component is subscribed to the
 * mini-map hub's status event, and each event rereads the selected train's wagons and redraws the
 * bars from scratch, so no load figure is kept between redraws.
 */
#include "game/menus/wagon_percentage_indicator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {

void WagonPercentageIndicator::Awake() {
    menu_ = engine::FindObjectOfType<MainMenuManager>(true);
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

void WagonPercentageIndicator::OnEnable() {
    if (hub_)
        hub_->UpdadeStatusToUIEvent.Add(this, [this] { UpdatePercentageBars(); });
}

void WagonPercentageIndicator::OnDisable() {
    // Looked up again: when the scene ends, the hub's canvas may already be gone.
    if (auto* hub = engine::FindObjectOfType<MiniMapMenuManager>(true))
        hub->UpdadeStatusToUIEvent.Remove(this);
}

void WagonPercentageIndicator::UpdatePercentageBars() {
    if (!content || !menu_)
        return;
    const std::vector<Wagon>& slots = menu_->convoyManager.SelectedTrain().WagonAttachedList;
    // Cards beyond the train's slots (placeholders before the first redraw) are left alone.
    const int count = std::min(content->transform().childCount(), static_cast<int>(slots.size()));
    for (int i = 0; i < count; ++i) {
        engine::Transform* bars = content->transform().GetChild(i)->Find(kBarsContent);
        if (!bars)
            continue;
        // Bars are only ever switched on below, so without this reset a wagon that was unloaded
        // would keep its old ones lit.
        for (engine::Transform* bar : bars->children())
            bar->gameObject().SetActive(false);
        const Wagon& wagon = slots[static_cast<std::size_t>(i)];
        const auto most = static_cast<int32_t>(wagon.maxCapacity);
        // Integer division drops the remainder: 37 carried of 80 gives 3700 / 80 = 46, and 46 / 10
        // lights four bars. A capacity of zero divides by 1 instead.
        const int32_t percent = static_cast<int32_t>(wagon.carrying) * 100 / (most > 0 ? most : 1);
        if (percent <= 9)
            continue;
        const int lit = std::min(percent / 10, bars->childCount());
        for (int b = 0; b < lit; ++b)
            bars->GetChild(b)->gameObject().SetActive(true);
    }
}

}  // namespace railmoor
