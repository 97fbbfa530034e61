#pragma once
// Shape of the balancing table's wagon prices: row = wagons of the model already owned (0..19),
// column = wagon model - 1 (People_20 is column 0, Gold_Wagon column 14).
#include <array>
#include <cstdint>

#include "game/data/wagon.h"

namespace railmoor {

inline constexpr int32_t kWagonPriceRows = kMaxWagonsPerModel;
inline constexpr int32_t kWagonPriceColumns = EnumCount<Wagon::WagonModels>() - 1;

using WagonPriceTable = std::array<std::array<int32_t, kWagonPriceColumns>, kWagonPriceRows>;

}  // namespace railmoor
