#pragma once
// One cargo a city makes: a stock that grows by the hour on the local wall clock up to the
// limit of the city's level, also while the game is closed.
#include "game/data/cities.h"
#include "game/data/wagon.h"
#include "game/economy/economy_clock.h"

namespace railmoor {

class City;

class Production {
  public:
    // The city's next production slot: cargo of that slot, limit and rate of the city's level,
    // empty stock, last update now. Registers itself for market updates.
    explicit Production(const City& city);
    ~Production();
    // Registered by address: neither copied nor moved.
    Production(const Production&) = delete;
    Production& operator=(const Production&) = delete;

    Wagon::CargoType Cargo = Wagon::CargoType::Empty;
    double CurrentCapacity = 0;
    float MaximumCapacity = 0;
    double ProductionTonPerHour = 0;

    // Adds the production of the hours since the last update, up to the limit. A clock set
    // back adds nothing and the production counts on from the earlier time.
    void UpdadeProductionCycle();
    // Limit and rate of the city's current level; the stock is kept.
    void Upgrade(const City& city);
    void SetCurrentCapacity(float currentCapacity) { CurrentCapacity = currentCapacity; }

    // Writes the last update time under the key of this city and cargo.
    void SaveState() const;
    // Reads it back; a missing key keeps the time of loading, an unreadable one too, with an
    // error line.
    void LoadState();

    LocalTime LastUpdateTime() const { return last_update_; }
    Cities CityName() const { return city_; }

  private:
    Cities city_;
    LocalTime last_update_;
};

}  // namespace railmoor
