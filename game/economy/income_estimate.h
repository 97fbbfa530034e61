#pragma once
// What the owned stations can earn by the balancing table: the best price a cargo fetches at
// the stations that buy it, and the cash per hour their productions are worth at those prices.
// The autopilot and the economy progression tool judge their purchases by it.
#include <array>
#include <cstdint>

#include "game/economy/balancing_tables.h"

namespace railmoor {

class MiniMapTrainManager;

// Level per city, -1 while not owned.
using Levels = std::array<int32_t, kCityColumns>;

// Levels at which a city's production slots and freight delivery rows unlock.
inline constexpr std::array<int32_t, kProductionSlots> kProductionUnlock{0, 1, 5};
inline constexpr std::array<int32_t, kDeliveryMerchandiseRows> kDeliveryUnlock{0, 1, 3, 5, 7};

Levels OwnedLevels(const MiniMapTrainManager& economy);
// Best price per ton (or passenger) an owned city pays for a cargo that `seller` makes; 0 when
// none buys it. Every station buys passengers, the seller too; freight goes elsewhere.
float BestPrice(const Levels& levels, Wagon::CargoType cargo, int32_t seller);
// Every owned production's growth per hour times its best price, however much a train hauls.
double TableIncomePerHour(const Levels& levels);

}  // namespace railmoor
