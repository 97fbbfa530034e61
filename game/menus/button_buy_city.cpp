#include "game/menus/button_buy_city.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "game/menus/city_ref.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonBuyCity::ButtonBuyCity() {
    RegisterMethod(messages::kOnBuy, [this] { OnBuy(); });
    RegisterMethod(messages::kOnExit, [this] { OnExit(); });
}

void ButtonBuyCity::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

Cities ButtonBuyCity::Offered() const {
    auto* ref = gameObject().GetComponentInParent<CityRef>();
    return ref ? ref->city : city;
}

void ButtonBuyCity::OnBuy() {
    MiniMapTrainManager* economy = hub_ ? hub_->trainManager.get() : nullptr;
    if (!economy)
        return;
    // The city, the flag and the cash reach the disk in one flush.
    engine::prefs::Action purchase;
    const Cities offered = Offered();
    // Pressed twice while the offer closes, or offered a station owned already: only close.
    if (economy->FindCity(offered)) {
        hub_->OnBuyCity(offered);
        return;
    }
    const auto price = static_cast<float>(
        MiniMapTrainManager::levelUpgradeStation[0][static_cast<std::size_t>(offered)]);
    const float cash = MiniMapTrainManager::VirtualMoney();
    if (cash < price) {
        hub_->OnNoMoneyMessage(kNoMoneyMessage);
        OnExit();
        return;
    }
    city = offered;
    economy->cities.emplace_back(offered);
    economy->SaveState();
    const std::string achievement = keys::AchievementKey(keys::kAchievementBuyStation);
    const bool first = engine::prefs::GetInt(achievement) != 1;
    if (first)
        engine::prefs::SetInt(achievement, 1);
    // The purchase is written before the cash, so no order of writes pays for nothing.
    MiniMapTrainManager::SetVirtualMoney(cash - price);
    hub_->OnUpdadeStatusToUI();
    hub_->OnBuyCity(offered);
    hub_->ShowStationDetail(offered);
    hub_->PlayCashSount();
    if (first)
        hub_->OnNoMoneyMessage(kFirstStationMessage);
}

void ButtonBuyCity::OnExit() {
    if (!hub_)
        return;
    hub_->OnBuyCity(Offered());
    if (hub_->isInStation)
        hub_->OnMiniMapDetailShowOutside(Offered());
}

void ButtonBuyCity::OnNoMoneyExit() {
    if (hub_)
        hub_->OnNoMoneyMessage(kNoMoneyMessage);
}

}  // namespace railmoor
