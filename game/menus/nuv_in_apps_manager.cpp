/*
 * Requests a rewarded film for fuel or cash and refreshes the matching display when it completes.
 * Each Show method sets one of the two reward flags and passes its currency and amount to Request;
 * if the advertising facade accepts, the flags stay set until RewardedCompleted compares them with
 * the currency reported.
 */
#include "game/menus/nuv_in_apps_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/data/button_fuel.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

NuvInAppsManager::NuvInAppsManager() {
    RegisterMethod("ShowRewardedFuel", [this] { ShowRewardedFuel(); });
    RegisterMethod("ShowRewardedCash", [this] { ShowRewardedCash(); });
}

void NuvInAppsManager::OnEnable() {
    if (NuvAds* ads = NuvTools::Ads())
        ads->onRewardedCompleted.Add(
            this, [this](NuvInAppsCurrencyName c, float v) { RewardedCompleted(c, v); });
}

void NuvInAppsManager::OnDisable() {
    if (NuvAds* ads = NuvTools::Ads())
        ads->onRewardedCompleted.Remove(this);
}

void NuvInAppsManager::ShowRewardedFuel() {
    // Both flags are written each time, so at most one is set and the latest request wins.
    rewardFuel = true;
    rewardCash = false;
    Request(NuvInAppsCurrencyName::FUEL, kFuelReward);
}

void NuvInAppsManager::ShowRewardedCash() {
    rewardFuel = false;
    rewardCash = true;
    Request(NuvInAppsCurrencyName::CASH, kCashReward);
}

void NuvInAppsManager::Request(NuvInAppsCurrencyName currency, float amount) {
    NuvAds* ads = NuvTools::Ads();
    if (ads && ads->ShowFullAd(currency, amount))
        return;
    // With no facade or no film, the flags are cleared so that a later completion is not taken for
    // this request.
    rewardFuel = rewardCash = false;
    if (auto* hub = engine::FindObjectOfType<MiniMapMenuManager>())
        hub->OnNoMoneyMessage(kNoVideoMessage);
}

void NuvInAppsManager::RewardedCompleted(NuvInAppsCurrencyName currency, float) {
    // An interstitial's completion pays nothing and is no reason to ring the till.
    if (currency == NuvInAppsCurrencyName::EMPTY)
        return;
    // Flag and currency must agree. A CASH completion while rewardFuel is set refreshes nothing,
    // yet still clears both flags below; the EMPTY return above leaves them set for a request
    // still waiting.
    if (rewardFuel && currency == NuvInAppsCurrencyName::FUEL) {
        if (buttonFuel) {
            buttonFuel->UpdateFuel();
            if (buttonFuel->panelFuel)
                buttonFuel->panelFuel->SetActive(false);
        }
    } else if (rewardCash && currency == NuvInAppsCurrencyName::CASH) {
        if (MoneyInfoText)
            MoneyInfoText->text = engine::FormatNumber(MiniMapTrainManager::VirtualMoney());
        if (auto* hub = engine::FindObjectOfType<MiniMapMenuManager>())
            hub->PlayCashSount();
        if (panelCash)
            panelCash->SetActive(false);
    }
    rewardFuel = rewardCash = false;
}

}  // namespace railmoor
