#pragma once
// The seven tables of the balancing table "RailmoorData": station and upgrade prices, delivery
// prices, production rates and stock limits per city level, which cargo each city makes and
// buys, and wagon prices. Row index first; every cell starts at 0.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/cities.h"
#include "game/data/wagon.h"
#include "game/data/wagon_price_table.h"

namespace railmoor {

inline constexpr int32_t kMaxCityLevel = 10;
inline constexpr int32_t kCityLevels = kMaxCityLevel + 1;
inline constexpr int32_t kCityColumns = EnumCount<Cities>();
inline constexpr int32_t kWagonModelColumns = EnumCount<Wagon::WagonModels>();
// People to Gold; the catalogue's Empty (-1) has no column.
inline constexpr int32_t kCargoColumns = EnumCount<Wagon::CargoType>() - 1;
// Row 0 is the purchase preview; rows 1 to 4 are the freight deliveries unlocked by level.
inline constexpr int32_t kDeliveryMerchandiseRows = 5;
inline constexpr int32_t kProductionSlots = 3;

template <typename T, int32_t Rows, int32_t Columns>
using Grid =
    std::array<std::array<T, static_cast<std::size_t>(Columns)>, static_cast<std::size_t>(Rows)>;

struct BalancingTables {
    // Row 0: price of the station; row L: price of the upgrade to level L. Column: city.
    Grid<int32_t, kCityLevels, kCityColumns> levelUpgradeStation{};
    // Row: level of the buying city. Column: wagon model (column 0 stays 0). Pay for a full wagon.
    Grid<int32_t, kCityLevels, kWagonModelColumns> LevelUpgradeDelivery{};
    // Row: level of the producing city. Column: cargo type. Growth per hour.
    Grid<int32_t, kCityLevels, kCargoColumns> LevelUpgradeProduction{};
    // Row: delivery row. Column: city. The wagon model the city buys.
    Grid<Wagon::WagonModels, kDeliveryMerchandiseRows, kCityColumns> LevelDeliveryMerchandise{};
    // Row: production slot. Column: city. The cargo the city makes.
    Grid<Wagon::CargoType, kProductionSlots, kCityColumns> LevelProductionMerchandise{};
    // Row: level of the producing city. Column: cargo type (column 11 stays 0). Stock limit.
    Grid<int32_t, kCityLevels, kCityColumns> LevelUpgradeMaxProduction{};
    // Row: wagons of the model already owned. Column: wagon model - 1.
    WagonPriceTable WagonPrice{};
};

// Reads the text of "RailmoorData" (fixed line positions, tab-separated cells, cell 0 a label).
// A text that does not match the layout gives nothing and one line in `error` naming the line
// and the cell, counted from 0 as the layout counts them.
std::optional<BalancingTables> ParseBalancingTables(std::string_view text, std::string& error);

}  // namespace railmoor
