/*
 * Runs one owned city: its level, its production and delivery slots, and its station object in the
 * scene. The constructor fills the starting slots; Upgrade raises the level, refreshes the filled
 * slots and then opens new ones, and both buying and loading go through it. Prices and goods come
 * from MiniMapTrainManager's tables, while saving and messages need the hub.
 */
#include "game/economy/city.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "game/economy/citie_manager.h"
#include "game/economy/economy_hub.h"
#include "game/economy/mini_map_train_manager.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

using Model = Wagon::WagonModels;

// The length is kFirstFreightDeliverySlot, so the coaches fill the slots right below the first
// freight delivery.
constexpr std::array<Model, City::kFirstFreightDeliverySlot> kPassengerDeliveries{
    Model::People_20, Model::People_35, Model::People_50, Model::People_70, Model::People_100};

// Gives the first station of that city, or null, which the constructor logs as an error.
CitieManager* FindStation(Cities city) {
    for (CitieManager* station : engine::FindObjectsOfType<CitieManager>())
        if (station->citie == city)
            return station;
    return nullptr;
}

}  // namespace

City::City(Cities city) : city_name_(city) {
    if (engine::Runtime::HasCurrent())
        hub_ = engine::FindObjectOfType<EconomyHub>();
    productions_[0] = std::make_unique<Production>(*this);
    for (std::size_t slot = 0; slot < kPassengerDeliveries.size(); ++slot)
        deliveries_[slot].emplace(kPassengerDeliveries[slot], *this);
    // Set after the passenger deliveries are built, so that the first freight delivery reads row 1
    // of the merchandise table; row 0 is the purchase preview.
    deliveryLevel = 1;
    if (engine::Runtime::HasCurrent())
        citieManager = FindStation(city);
    if (!citieManager) {
        engine::log::Error("No CitieManager for " + ToString(city) + " in this scene");
        return;
    }
    // Owning the city already counts as one stage, before any upgrade.
    citieManager->cityLevel += 1;
    citieManager->UpgradeVisualChanges();
}

// Gives 1 after construction, 2 after the upgrade to level 1 and 3 after the upgrade to level 5.
int32_t City::FilledProductionSlots() const {
    int32_t filled = 0;
    for (const auto& production : productions_)
        if (production)
            ++filled;
    return filled;
}

void City::Upgrade() {
    if (Level >= kMaxCityLevel) {
        engine::log::Error(ToString(city_name_) + " is at the highest level already");
        return;
    }
    Level += 1;
    for (auto& delivery : deliveries_)
        if (delivery)
            delivery->Upgrade(*this);
    for (auto& production : productions_)
        if (production)
            production->Upgrade(*this);
    // Comes after both loops, so that a slot opened now is not upgraded again in the same step.
    UnlockByLevel();
    if (citieManager) {
        citieManager->cityLevel += 1;
        citieManager->UpgradeVisualChanges();
    }
    SaveEconomy();
    std::string achievement = keys::AchievementKey(keys::kAchievementUpgrade);
    // The key names no city, so the message belongs to the first upgrade of whichever city comes
    // first.
    if (engine::prefs::GetInt(achievement) != 1) {
        engine::prefs::SetInt(achievement, 1);
        Message("Congratulations, you have upgraded a station for the first time");
    }
}

// Level 1 and 5 add a production; 1, 3, 5 and 7 a freight delivery. Both are built after the
// level rose, so they start with the new level's values.
void City::UnlockByLevel() {
    switch (Level) {
        case 1:
            productions_[1] = std::make_unique<Production>(*this);
            AddDelivery(kFirstFreightDeliverySlot);
            break;
        case 3:
            AddDelivery(kFirstFreightDeliverySlot + 1);
            break;
        case 5:
            productions_[2] = std::make_unique<Production>(*this);
            AddDelivery(kFirstFreightDeliverySlot + 2);
            break;
        case 7:
            AddDelivery(kFirstFreightDeliverySlot + 3);
            break;
        default:
            break;
    }
}

// The goods depend on deliveryLevel and the city; `slot` only says where the delivery is kept.
// deliveryLevel therefore has to name the right row before the call.
void City::AddDelivery(int32_t slot) {
    Model model =
        MiniMapTrainManager::LevelDeliveryMerchandise[static_cast<std::size_t>(deliveryLevel)]
                                                     [static_cast<std::size_t>(city_name_)];
    deliveries_[static_cast<std::size_t>(slot)].emplace(model, *this);
}

void City::BuyCityUpgrade() {
    if (Level < kMaxCityLevel) {
        // Row L is the price of reaching level L: at level 3 this reads row 4. The test above
        // keeps the row within 10, the last one. The price is read before Upgrade, which raises
        // Level.
        auto price = static_cast<float>(
            MiniMapTrainManager::levelUpgradeStation[static_cast<std::size_t>(Level + 1)]
                                                    [static_cast<std::size_t>(city_name_)]);
        float cash = MiniMapTrainManager::VirtualMoney();
        if (cash >= price) {
            // The new level is written first; the wallet's flush then takes both to disk.
            Upgrade();
            MiniMapTrainManager::SetVirtualMoney(cash - price);
            if (hub_)
                hub_->PlayCashRegister();
        } else {
            Message("You do not have enough money");
        }
    }
    SaveEconomy();
}

// Replays the saved level through Upgrade, so the slots open as they do in play; it counts from
// the city's current level. Stocks follow afterwards because slots 1 and 2 exist only from levels
// 1 and 5 on. A saved stock of 0 is skipped and leaves the production's own value.
void City::LoadStatus(int32_t level, float lvl0, float lvl1, float lvl2) {
    for (int32_t i = 0; i < level; ++i)
        Upgrade();
    std::array<float, kProductionSlots> stocks{lvl0, lvl1, lvl2};
    for (std::size_t slot = 0; slot < stocks.size(); ++slot)
        if (stocks[slot] != 0 && productions_[slot])
            productions_[slot]->SetCurrentCapacity(stocks[slot]);
}

// While the holder rebuilds the saved cities it is not the hub's yet, and nothing is saved.
void City::SaveEconomy() {
    if (!hub_)
        return;
    if (MiniMapTrainManager* holder = hub_->EconomyHolder())
        holder->SaveState();
}

// Without a hub the text is dropped.
void City::Message(const std::string& text) {
    if (hub_)
        hub_->OnNoMoneyMessage(text);
}

}  // namespace railmoor
