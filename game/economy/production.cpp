/*
 * Grows one cargo stock from elapsed clock time instead of frame by frame. The constructor picks
 * the cargo, takes limit and rate from the tables and registers UpdadeProductionCycle with
 * UpdateStatusEvent; the destructor removes that entry. Saving and loading the last update time is
 * what lets growth span a closed game.
 */
#include "game/economy/production.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/economy/city.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/economy/update_status_event.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

std::string TimeKey(Cities city, Wagon::CargoType cargo) {
    return keys::ProductionTimeKey(ToString(city), ToString(cargo));
}

}  // namespace

Production::Production(const City& city) : city_(city.CityName()) {
    // The number of filled slots is also the index of the next free one: with 2 filled, this
    // production takes slot 2. The city must still have a free slot.
    auto slot = static_cast<std::size_t>(city.FilledProductionSlots());
    Cargo = MiniMapTrainManager::LevelProductionMerchandise[slot][static_cast<std::size_t>(city_)];
    CurrentCapacity = 0;
    Upgrade(city);
    UpdateStatusEvent::Register(this, [this] { UpdadeProductionCycle(); });
    last_update_ = economy_clock::Now();
}

Production::~Production() {
    UpdateStatusEvent::Unregister(this);
}

void Production::UpdadeProductionCycle() {
    LocalTime now = economy_clock::Now();
    double hours = economy_clock::HoursBetween(last_update_, now);
    if (hours > 0)
        CurrentCapacity += ProductionTonPerHour * hours;
    // With a stock of 7, a rate of 2 and a limit of 10, three hours give 13, cut to 10. The cut
    // applies even when no time has passed.
    if (CurrentCapacity > MaximumCapacity)
        CurrentCapacity = MaximumCapacity;
    last_update_ = now;
}

void Production::Upgrade(const City& city) {
    auto level = static_cast<std::size_t>(city.Level);
    auto cargo = static_cast<std::size_t>(Cargo);
    MaximumCapacity =
        static_cast<float>(MiniMapTrainManager::LevelUpgradeMaxProduction[level][cargo]);
    ProductionTonPerHour = MiniMapTrainManager::LevelUpgradeProduction[level][cargo];
}

void Production::SaveState() const {
    engine::prefs::SetString(TimeKey(city_, Cargo), economy_clock::Format(last_update_));
}

void Production::LoadState() {
    std::string key = TimeKey(city_, Cargo);
    std::string text = engine::prefs::GetString(key);
    if (text.empty())
        return;
    if (auto time = economy_clock::Parse(text)) {
        // Only the time changes here; the growth since then is added by the next update.
        last_update_ = *time;
        return;
    }
    engine::log::Error("Stored time \"" + text + "\" under " + key +
                       " is unreadable; production counts from now");
}

}  // namespace railmoor
