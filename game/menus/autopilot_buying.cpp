/*
 * Spends the run's cash at a station stop, one step per call of Buy, which returns true once
 * nothing is left to do. Wagons come first and loop back for the next free slot; then at most one
 * upgrade of the current city; then at most one new station along the route. Purchases go through
 * the game's menus, so most of the work is opening a view, pressing its button and closing it
 * again on later frames. Cash noted before a purchase gives the amount reported, and a line is
 * written only if the purchase shows in the game's state.
 */
#include "game/menus/autopilot_buying.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/economy/carrier_model.h"
#include "game/economy/city.h"
#include "game/economy/income_estimate.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/autopilot_taps.h"
#include "game/menus/cargo_station.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/wagon_selector_behaviour.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

using T = MiniMapTrainManager;
using Model = Wagon::WagonModels;

// Differs from the lever fingers 0 and 1 and from finger 2, which the departure and ad taps use.
constexpr int kTapFinger = 4;
// Frames a list slide is given before the autopilot looks again.
constexpr int kSlideFrames = 3;

// Drops the fraction towards zero, so 999.9 is reported as 999.
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

// Taps the object when nothing covers it; false when the tap has to wait.
bool Tap(engine::GameObject* target) {
    return target && autopilot_taps::TapIfOnTop(*target, kTapFinger);
}

// Adds up the free space in the wagons set to this cargo: capacities of 10 and 10 carrying 4 and
// 10 leave 6.
float RoomFor(const Train& train, Wagon::CargoType cargo) {
    float room = 0;
    for (const Wagon& wagon : train.WagonAttachedList)
        if (wagon.model != Model::Empty && wagon.cargo == cargo)
            room += wagon.maxCapacity - wagon.carrying;
    return room;
}

// The first Empty slot, or -1 when the train is full.
int32_t FreeSlot(const Train& train) {
    for (std::size_t i = 0; i < train.WagonAttachedList.size(); ++i)
        if (train.WagonAttachedList[i].model == Model::Empty)
            return static_cast<int32_t>(i);
    return -1;
}

engine::GameObject* SlotCard(MainMenuManager& menu, int32_t slot) {
    // The search includes inactive children, so the row is found even while its panel is hidden. A
    // slot beyond the cards in the row gives null.
    auto* row = menu.WagonAttachedPanel()
                    ? menu.WagonAttachedPanel()->GetComponentInChildren<engine::ScrollRect>(true)
                    : nullptr;
    if (!row || !row->content || slot >= row->content->transform().childCount())
        return nullptr;
    return &row->content->transform().GetChild(slot)->gameObject();
}

}  // namespace

// Compares the table income with the present levels against the same levels with this city one
// higher. A city at the top level gains 0.
double AutopilotBuying::UpgradeGainPerHour(const City& city) {
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
    if (city.Level >= kMaxCityLevel || !hub || !hub->trainManager)
        return 0;
    Levels levels = OwnedLevels(*hub->trainManager);
    const double now = TableIncomePerHour(levels);
    levels[static_cast<std::size_t>(city.CityName())] += 1;
    return TableIncomePerHour(levels) - now;
}

// Walks the path from the locomotive in its direction of travel and returns the first station
// whose city is not owned yet. The path is treated as a loop and visited once round, so owning
// every city on it ends with nothing.
std::optional<Cities> AutopilotBuying::NextStationToBuy(const VortTrainEngine& locomotive) {
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
    const TrainPath* path = locomotive.waypoints;
    if (!hub || !hub->trainManager || !path || path->empty())
        return std::nullopt;
    const auto count = static_cast<int32_t>(path->size());
    int32_t i = locomotive.waypointIndex();
    // Adding count before the remainder keeps the index from going negative: at index 0 of 100
    // with direction -1, (0 - 1 + 100) % 100 gives 99.
    for (int32_t step = 0; step < count;
         ++step, i = (i + locomotive.movementDirection + count) % count) {
        const TrainPathItem& item = ItemAt(*path, i);
        if (!item.onStation || item.cityIndex < 0)
            continue;
        const auto city = static_cast<Cities>(item.cityIndex);
        if (!hub->trainManager->FindCity(city))
            return city;
    }
    return std::nullopt;
}

// Needs an owned city and a free slot, and returns the first model in production order that is
// both wanted and affordable. A wagon that costs too much does not end the search, so a later,
// cheaper one can still be chosen.
std::optional<Model> AutopilotBuying::WagonToBuy(Cities city) {
    CargoStation station = CargoStation::Find();
    Train* train = station.SpawnedTrain();
    City* owned = station.hub && station.hub->trainManager
                      ? station.hub->trainManager->FindCity(city)
                      : nullptr;
    if (!train || !owned || FreeSlot(*train) < 0)
        return std::nullopt;
    const Levels levels = OwnedLevels(*station.hub->trainManager);
    for (const auto& production : owned->Productions()) {
        if (!production || BestPrice(levels, production->Cargo, static_cast<int32_t>(city)) <= 0)
            continue;
        // One wagon for every cargo with a buyer, and more while the stock outgrows them.
        const float room = RoomFor(*train, production->Cargo);
        const bool carried = std::any_of(
            train->WagonAttachedList.begin(), train->WagonAttachedList.end(), [&](const Wagon& w) {
                return w.model != Model::Empty && w.cargo == production->Cargo;
            });
        // Only whole units of stock count. With room for 12, a stock of 12.8 asks for no further
        // wagon, while 13 does. A cargo without a wagon yet gets one whatever the stock.
        if (carried && std::trunc(production->CurrentCapacity) <= room)
            continue;
        const Model model = CarrierModel(production->Cargo);
        const std::optional<int32_t> price =
            station.menu->convoyManager.NextWagonPrice(model, T::WagonPrice);
        if (price && T::VirtualMoney() >= static_cast<float>(*price))
            return model;
    }
    return std::nullopt;
}

bool AutopilotBuying::Buy(Cities city, const VortTrainEngine& locomotive, double legSeconds,
                          const Report& report) {
    CargoStation station = CargoStation::Find();
    auto* dropDown = engine::FindObjectOfType<DropDownWagonSelectorBehaviour>();
    auto* selector = engine::FindObjectOfType<WagonSelectorBehaviour>();
    if (!station.hub || !station.menu || !station.hub->trainManager || !dropDown || !selector)
        step_ = Step::Done;
    MiniMapMenuManager& hub = *station.hub;
    switch (step_) {
        case Step::Wagon: {
            // A model is returned only if a slot is free, so the slot number passed to SlotCard
            // below is not negative.
            std::optional<Model> model = WagonToBuy(city);
            Train* train = station.SpawnedTrain();
            engine::GameObject* card =
                model && train ? SlotCard(*station.menu, FreeSlot(*train)) : nullptr;
            if (!card) {
                step_ = Step::Upgrade;
                return false;
            }
            // The choice is stored because the steps that follow run on later calls, and WagonDone
            // checks the slot against it.
            buying_ = *model;
            slot_ = FreeSlot(*train);
            cashBefore_ = T::VirtualMoney();
            // The slot's touch, as its card raises it.
            station.menu->OnScrollWagons(card);
            wait_ = kSlideFrames;
            step_ = Step::WagonModel;
            return false;
        }
        case Step::WagonModel:
            // With a wait of 3 the first two calls return here and the third passes, provided the
            // list has stopped moving. While it still slides the count just goes below zero, which
            // does no harm.
            if (--wait_ > 0 || dropDown->IsMoving())
                return false;
            // What a drag of the list that ends on the model raises.
            if (engine::GameObject* button = dropDown->FindWagonButtonPositionByType(buying_))
                station.menu->OnWagonSelection(button, 4500);
            wait_ = kSlideFrames;
            step_ = Step::WagonCouple;
            return false;
        case Step::WagonCouple:
            if (--wait_ > 0 || selector->animState != 0)
                return false;
            if (!Tap(engine::GameObject::Find(
                    "StationHUD/WagonSelectionPanel/SelectionPanel/PricePanel/ButtonCouple"))) {
                // Without a reachable couple button the list is closed and wagon buying ends for
                // this stop, rather than trying the same wagon again.
                dropDown->ClosePanel();
                step_ = Step::Upgrade;
                return false;
            }
            step_ = Step::WagonDone;
            return false;
        case Step::WagonDone: {
            Train* train = station.SpawnedTrain();
            const auto slot = static_cast<std::size_t>(slot_);
            // Reported only if the slot now holds the chosen model and the cash has fallen; the
            // price shown is the difference in cash.
            if (train && slot < train->WagonAttachedList.size() &&
                train->WagonAttachedList[slot].model == buying_ && T::VirtualMoney() < cashBefore_)
                report("buy wagon " + ToString(buying_) + " for " +
                       Whole(cashBefore_ - T::VirtualMoney()) +
                       " cash=" + Whole(T::VirtualMoney()));
            // The next free slot, if the city has more to carry.
            step_ = Step::Wagon;
            return false;
        }
        case Step::Station: {
            std::optional<Cities> next = NextStationToBuy(locomotive);
            // Row 0 of the price table is the purchase itself; higher rows are the upgrades.
            const float price =
                next
                    ? static_cast<float>(T::levelUpgradeStation[0][static_cast<std::size_t>(*next)])
                    : 0;
            // With some to spare: the new station earns little before its first upgrade.
            if (!next || T::VirtualMoney() < kStationReserve * price || hub.isInStation) {
                step_ = Step::Done;
                return false;
            }
            cashBefore_ = T::VirtualMoney();
            // The city's station view offers the purchase of a station not owned.
            hub.OnMiniMapDetailShowOutside(*next);
            step_ = Step::StationBuy;
            return false;
        }
        case Step::StationBuy: {
            // Counted before the tap, so growth afterwards shows that the purchase went through.
            // The new city is then read from the end of the list.
            const std::size_t owned = hub.trainManager->cities.size();
            Tap(engine::GameObject::Find(std::string(names::kControlCanvas) +
                                         "/BuyCityMenu/Offer/ButtonBuy"));
            if (hub.trainManager->cities.size() > owned)
                report("buy station " + ToString(hub.trainManager->cities.back().CityName()) +
                       " for " + Whole(cashBefore_ - T::VirtualMoney()) +
                       " cash=" + Whole(T::VirtualMoney()));
            step_ = Step::StationClose;
            return false;
        }
        case Step::StationClose:
            if (hub.isInStation)
                hub.CloseDetail();
            step_ = Step::Done;
            return false;
        case Step::Upgrade: {
            City* owned = hub.trainManager->FindCity(city);
            // Set ahead of the checks, so each early return below moves on to buying a station;
            // only an upgrade worth making replaces it.
            step_ = Step::Station;
            if (!owned || owned->Level >= kMaxCityLevel || hub.isInStation)
                return false;
            // Level counts from 0, and the row is the level being bought: a city at Level 2 pays
            // the price in row 3 and is reported as raised to 4.
            const auto price = static_cast<float>(T::levelUpgradeStation[static_cast<std::size_t>(
                owned->Level + 1)][static_cast<std::size_t>(city)]);
            // Turns the hourly gain into a gain per leg: 6000 an hour with legs of 60 seconds is
            // 100 a leg. The price may then be at most kPaybackLegs times 100.
            const double perLeg = UpgradeGainPerHour(*owned) * legSeconds / 3600;
            if (T::VirtualMoney() < price || price > kPaybackLegs * perLeg)
                return false;
            cashBefore_ = T::VirtualMoney();
            hub.OnMiniMapDetailShowOutside(city);
            step_ = Step::UpgradeTap;
            return false;
        }
        case Step::UpgradeTap: {
            City* owned = hub.trainManager->FindCity(city);
            // Read before the tap, because owned points to the live city and its Level may change
            // during it.
            const int32_t level = owned ? owned->Level : 0;
            Tap(engine::GameObject::Find(std::string(names::kControlCanvas) +
                                         "/DetailPanel/ButtonUpgrade"));
            if (owned && owned->Level > level)
                report("upgrade " + ToString(city) + " to " + std::to_string(owned->Level + 1) +
                       " for " + Whole(cashBefore_ - T::VirtualMoney()) +
                       " cash=" + Whole(T::VirtualMoney()));
            step_ = Step::UpgradeClose;
            return false;
        }
        case Step::UpgradeClose:
            if (hub.isInStation)
                hub.CloseDetail();
            // Goes on to the station purchase and not back to Upgrade, which limits a stop to one
            // upgrade.
            step_ = Step::Station;
            return false;
        case Step::Done:
            return true;
    }
    return true;
}

}  // namespace railmoor
