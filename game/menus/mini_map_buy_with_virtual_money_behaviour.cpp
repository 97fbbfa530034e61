/*
 * Answers the hub's purchase event, handing the outcome back through the event's bool reference.
 * The model comes from the wagon list on screen and the price from the convoy manager. Refusals
 * return before the first write, so they change neither the park nor the cash.
 */
#include "game/menus/mini_map_buy_with_virtual_money_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/wagon_selector_behaviour.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

void MiniMapBuyWithVirtualMoneyBehaviour::Awake() {
    hub_ = GetComponent<MiniMapMenuManager>();
}

void MiniMapBuyWithVirtualMoneyBehaviour::OnEnable() {
    if (hub_)
        hub_->MiniMapBuyWithVirtualMoneyEvent.Add(
            this, [this](bool& bought) { bought = OnBuyWithVirtualMoney(); });
}

void MiniMapBuyWithVirtualMoneyBehaviour::OnDisable() {
    if (hub_)
        hub_->MiniMapBuyWithVirtualMoneyEvent.Remove(this);
}

bool MiniMapBuyWithVirtualMoneyBehaviour::OnBuyWithVirtualMoney() {
    MainMenuManager* menu = hub_ ? hub_->mainMenuManager : nullptr;
    auto* selector = engine::FindObjectOfType<WagonSelectorBehaviour>();
    if (!menu || !selector || !menu->ScroolDownOn || !selector->Highlighted())
        return false;
    const Wagon::WagonModels m = selector->HighlightedModel();
    if (m == Wagon::WagonModels::Empty)
        return false;
    ConvoyManager& convoys = menu->convoyManager;
    const std::optional<int32_t> price = convoys.NextWagonPrice(m, MiniMapTrainManager::WagonPrice);
    // An empty price means this model has no next wagon to sell, so the limit is reported and cash
    // is not looked at.
    if (!price) {
        hub_->OnNoMoneyMessage(kLimitMessage);
        return false;
    }
    const float cash = MiniMapTrainManager::VirtualMoney();
    // Exact cash is enough: 500 against a price of 500 buys the wagon and leaves 0.
    if (cash < static_cast<float>(*price)) {
        hub_->OnNoMoneyMessage(kNoMoneyMessage);
        return false;
    }
    // Lives until the function returns, so its scope spans the wagon, achievement and cash writes
    // below.
    engine::prefs::Action purchase;
    convoys.wagonParking[static_cast<std::size_t>(m)] += 1;
    menu->SaveConvoyStatus();
    const std::string achievement = keys::AchievementKey(keys::kAchievementBuyWagon);
    // Read before the flag is set, because the congratulation at the end still depends on the old
    // value.
    const bool first = engine::prefs::GetInt(achievement) != 1;
    if (first)
        engine::prefs::SetInt(achievement, 1);
    MiniMapTrainManager::SetVirtualMoney(cash - static_cast<float>(*price));
    hub_->OnUpdadeStatusToUI();
    // The label shows what the next press costs, not what this one cost.
    selector->ShowPrice();
    if (virtualPriceText)
        virtualPriceText->text = selector->PriceText(m);
    if (cashRegister)
        cashRegister->Play();
    if (first)
        hub_->OnNoMoneyMessage(kFirstWagonMessage);
    return true;
}

}  // namespace railmoor
