/*
 * Shows one production slot of a city and loads its stock onto the convoy standing there. Prepare
 * notes the city's name and Shown finds the production by it, so a later press on the load button
 * works on the current state. The numbers on the card are copies in inStock, capacity and rate:
 * they must be refilled before UpdateInfoText, which prints them without reading the stock itself.
 * Loading changes wagons and stock, then redraws and commits.
 */
#include "game/menus/card_production_behaviour.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "game/economy/cargo_moves.h"
#include "game/economy/city.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/card_face.h"
#include "game/menus/cargo_station.h"
#include "game/menus/deppart_button.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

// The player's level numbers at which production slots 1 and 2 open.
int UnlockLevel(int32_t slot) {
    // Any slot other than 1 gives 6, so a further slot would need its own case here.
    return slot == 1 ? 2 : 6;
}

}  // namespace

CardProductionBehaviour::CardProductionBehaviour() {
    RegisterMethod("OnLoadCargo", [this] { OnLoadCargo(); });
}

// Finds the production afresh by city name; null stands for a missing hub, manager or city, a slot
// out of range, or one not unlocked yet.
Production* CardProductionBehaviour::Shown() const {
    CargoStation station = CargoStation::Find();
    City* owned = station.hub && station.hub->trainManager
                      ? station.hub->trainManager->FindCity(cityName_)
                      : nullptr;
    if (!owned || index < 0 || index >= kProductionSlots)
        return nullptr;
    // The city keeps ownership; callers use the pointer within one call and do not store it.
    return owned->Productions()[static_cast<size_t>(index)].get();
}

Production* CardProductionBehaviour::Prepare() {
    if (!city || index < 0 || index >= kProductionSlots)
        return nullptr;
    // Set before Shown and ShowLockedSlot, which both work from the name and not from the city
    // pointer.
    cityName_ = city->CityName();
    Production* production = Shown();
    if (!production)
        ShowLockedSlot(index);
    return production;
}

void CardProductionBehaviour::OnReciveStatus(int32_t slot) {
    index = slot;
    ReciveStatus();
}

void CardProductionBehaviour::ReciveStatus() {
    // Off until the end, so each early return below leaves a card that cannot load.
    if (button)
        button->SetInteractable(false);
    // Only -1 is logged; other numbers out of range end quietly in Prepare.
    if (index == -1) {
        engine::log::Error(kIndexError);
        return;
    }
    Production* production = Prepare();
    if (!production)
        return;
    // Cut to whole numbers, so a stock of 12.9 shows as 12 and the card never promises more than
    // there is.
    inStock = static_cast<int32_t>(std::trunc(production->CurrentCapacity));
    capacity = static_cast<int32_t>(std::trunc(production->MaximumCapacity));
    rate = production->ProductionTonPerHour;
    UpdateInfoText();
    CardFace(gameObject(), iconImage).HideLocked();
    if (button && CargoStation::Find().ConvoyStandsAt(cityName_))
        button->SetInteractable(true);
}

void CardProductionBehaviour::ShowLockedSlot(int32_t slot) const {
    // The slot must already be in range, as Prepare ensures, because it picks the table row
    // directly.
    const Wagon::CargoType cargo =
        MiniMapTrainManager::LevelProductionMerchandise[static_cast<size_t>(slot)]
                                                       [static_cast<size_t>(cityName_)];
    CardFace face(gameObject(), iconImage);
    face.SetText(names::kCardCargo, LabelText(std::string(ToString(cargo))));
    face.SetIcon(cargo);
    face.ShowLocked(UnlockLevel(slot));
}

void CardProductionBehaviour::UpdateInfoText() {
    Production* production = Shown();
    if (!production)
        return;
    CardFace face(gameObject(), iconImage);
    face.SetText(names::kCardCargo, Label(production->Cargo));
    face.SetIcon(production->Cargo);
    face.SetText(names::kCardCurrentCapacity, std::to_string(inStock));
    face.SetText(names::kCardMaxCapacity, std::to_string(capacity));
    face.SetText(names::kCardTonPerHour, engine::FormatNumber(rate) + " /H");
}

void CardProductionBehaviour::OnLoadCargo() {
    CargoStation station = CargoStation::Find();
    Production* production = Shown();
    Train* train = station.SpawnedTrain();
    // The panel may have stayed open while the convoy left: only a convoy standing here loads.
    if (!production || !train || !station.ConvoyStandsAt(cityName_)) {
        ReciveStatus();
        return;
    }
    // Wagons, economy, achievement and cash reach the disk in one flush.
    engine::prefs::Action action;
    // The same cut as on the card: a stock of 0.9 reads 0 and loads nothing. Returning here skips
    // the message, the redraw and the commit.
    if (std::trunc(production->CurrentCapacity) <= 0)
        return;
    CargoLoad load = LoadCargo(*production, train->WagonAttachedList, cityName_);
    // Only wagons that were empty before get a goods animation; topping up a part-filled one adds
    // none. The list counts wagon slots while the animations go by car, so CarIndex converts each
    // slot for this train model.
    if (DeppartButton* departure = station.Departure())
        for (int32_t slot : load.slotsFromEmpty)
            departure->goodsAnimations.Add(CarIndex(train->model, slot));
    // Tested on wagons loaded, not on slotsFromEmpty, since topping up a part-filled wagon counts
    // as a load too.
    if (load.wagonsLoaded == 0) {
        if (station.hub)
            station.hub->OnNoMoneyMessage(kNoWagonMessage);
    } else {
        station.FirstTime(keys::kAchievementLoadCargo, kFirstLoadMessage);
    }
    // Read again after LoadCargo has taken its share; UpdateInfoText would otherwise print the old
    // stock.
    inStock = static_cast<int32_t>(std::trunc(production->CurrentCapacity));
    UpdateInfoText();
    if (station.hub)
        station.hub->OnUpdadeStatusToUI();
    // Loading moves no money, so no cash figure is passed.
    station.Commit(std::nullopt);
}

void CardProductionBehaviour::OnUpgradeReciveStatus(int32_t slot) {
    index = slot;
    Production* production = Prepare();
    if (!production)
        return;
    CardFace face(gameObject(), iconImage);
    inStock = static_cast<int32_t>(std::trunc(production->CurrentCapacity));
    // At the top level there is no next row to read, so both texts become MAX.
    if (city->Level < kMaxCityLevel) {
        const auto next = static_cast<size_t>(city->Level + 1);
        const auto cargo = static_cast<size_t>(production->Cargo);
        // Shows the rise and not the new total: 300 at the next level against 250 now gives "+
        // 50". The capacity field holds this rise until ReciveStatus fills it again.
        capacity = static_cast<int32_t>(std::trunc(
            static_cast<float>(MiniMapTrainManager::LevelUpgradeMaxProduction[next][cargo]) -
            production->MaximumCapacity));
        // The difference is cut after the subtraction: 12.5 against 10 is 2.5 and shows as "+ 2",
        // and a rise below 1 shows as "+ 0".
        rate = std::trunc(MiniMapTrainManager::LevelUpgradeProduction[next][cargo] -
                          production->ProductionTonPerHour);
        face.SetText(names::kCardMaxCapacity, "+ " + std::to_string(capacity));
        face.SetText(names::kCardTonPerHour, "+ " + std::to_string(static_cast<int32_t>(rate)));
    } else {
        face.SetText(names::kCardMaxCapacity, "MAX");
        face.SetText(names::kCardTonPerHour, "MAX");
    }
    face.SetText(names::kCardCargo, Label(production->Cargo));
    face.SetIcon(production->Cargo);
    face.HideLocked();
}

}  // namespace railmoor
