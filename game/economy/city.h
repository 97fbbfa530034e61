#pragma once
// A station city the player owns: its level (0 to 10), up to three productions and up to nine
// deliveries, unlocked by level on a fixed schedule. All numbers come from the balancing table.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/cities.h"
#include "game/economy/balancing_tables.h"
#include "game/economy/delivery.h"
#include "game/economy/production.h"

namespace railmoor {

class CitieManager;
class EconomyHub;

class City {
  public:
    using Cities = ::railmoor::Cities;

    static constexpr int32_t kDeliverySlots = 9;
    // Slots 0 to 4 are the passenger deliveries every city has from the start.
    static constexpr int32_t kFirstFreightDeliverySlot = 5;

    using ProductionSlots = std::array<std::unique_ptr<Production>, kProductionSlots>;
    using DeliverySlots = std::array<std::optional<Delivery>, kDeliverySlots>;

    // A level-0 city: its first production, the five passenger deliveries, and its station's
    // first building stage shown.
    explicit City(Cities city);

    Cities CityName() const { return city_name_; }
    int32_t Level = 0;
    // Row of the delivery table that the next unlocked freight delivery takes.
    int32_t deliveryLevel = 0;
    // This city's station in the scene; null when the scene has none.
    CitieManager* citieManager = nullptr;

    const ProductionSlots& Productions() const { return productions_; }
    const DeliverySlots& Deliverys() const { return deliveries_; }
    int32_t FilledProductionSlots() const;

    // One level up with its effects (prices, limits, rates, unlocks, station stage), then a save
    // of the economy; charges nothing. Refused with an error line at the highest level.
    void Upgrade();
    // The paid upgrade: the next level's price from cash, if there is enough.
    void BuyCityUpgrade();
    // Rebuilds a saved city: `level` upgrades, then the stocks that are not 0.
    void LoadStatus(int32_t level, float lvl0, float lvl1, float lvl2);

  private:
    void UnlockByLevel();
    void AddDelivery(int32_t slot);
    void SaveEconomy();
    void Message(const std::string& text);

    Cities city_name_;
    EconomyHub* hub_ = nullptr;
    ProductionSlots productions_;
    DeliverySlots deliveries_;
};

}  // namespace railmoor
