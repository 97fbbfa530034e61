/*
 * Values the owned stations from the balancing tables alone, without looking at stocks or trains.
 * OwnedLevels reduces the economy to one level per city, BestPrice searches those levels for the
 * highest paying buyer of a cargo, and TableIncomePerHour multiplies that price by the growth of
 * each unlocked production. A caller can change a copy of the levels and compare the results to
 * judge an upgrade.
 */
#include "game/economy/income_estimate.h"

#include <algorithm>

#include "game/economy/mini_map_train_manager.h"

namespace railmoor {
namespace {

using T = MiniMapTrainManager;
using Model = Wagon::WagonModels;

// A negative value would wrap to a huge index, so a level of -1 has to be ruled out before it
// comes here.
std::size_t U(int32_t v) {
    return static_cast<std::size_t>(v);
}

}  // namespace

Levels OwnedLevels(const MiniMapTrainManager& economy) {
    Levels levels;
    levels.fill(-1);
    for (const City& city : economy.cities)
        levels[U(static_cast<int32_t>(city.CityName()))] = city.Level;
    return levels;
}

float BestPrice(const Levels& levels, Wagon::CargoType cargo, int32_t seller) {
    float best = 0;
    for (int32_t buyer = 0; buyer < kCityColumns; ++buyer) {
        const int32_t level = levels[U(buyer)];
        if (level < 0)
            continue;
        // Table prices are whole hundredths, so an entry of 250 counts as 2.5.
        const auto& prices = T::LevelUpgradeDelivery[U(level)];
        if (cargo == Wagon::CargoType::People) {
            best = std::max(
                best,
                static_cast<float>(prices[U(static_cast<int32_t>(Model::People_100))]) / 100.0f);
            continue;
        }
        // The seller is skipped only for freight; the passenger case above has already moved on to
        // the next city.
        if (buyer == seller)
            continue;
        for (int32_t row = 1; row < kDeliveryMerchandiseRows; ++row) {
            const Model model = T::LevelDeliveryMerchandise[U(row)][U(buyer)];
            // A row counts once the buyer's level reaches its unlock level: a level 4 city opens
            // rows 1 and 2 (levels 1 and 3) but not row 3, which needs 5. A level 0 city buys no
            // freight here.
            if (level < kDeliveryUnlock[U(row)] || Wagon::WagonToCargo(model) != cargo)
                continue;
            best =
                std::max(best, static_cast<float>(prices[U(static_cast<int32_t>(model))]) / 100.0f);
        }
    }
    return best;
}

double TableIncomePerHour(const Levels& levels) {
    double income = 0;
    for (int32_t c = 0; c < kCityColumns; ++c) {
        const int32_t level = levels[U(c)];
        for (int32_t slot = 0; slot < kProductionSlots && level >= 0; ++slot) {
            if (level < kProductionUnlock[U(slot)])
                continue;
            const Wagon::CargoType cargo = T::LevelProductionMerchandise[U(slot)][U(c)];
            if (cargo == Wagon::CargoType::Empty)
                continue;
            // A best price of 2.5 and a growth of 4 per hour add 10. A cargo that no owned city
            // buys has price 0 and adds nothing.
            income += static_cast<double>(BestPrice(levels, cargo, c)) *
                      T::LevelUpgradeProduction[U(level)][U(static_cast<int32_t>(cargo))];
        }
    }
    return income;
}

}  // namespace railmoor
