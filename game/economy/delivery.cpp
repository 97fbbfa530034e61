/*
 * Prices one cargo for a city by dividing the table's full-wagon price at the city's level by the
 * wagon's divisor.
 */
#include "game/economy/delivery.h"

#include "game/economy/city.h"
#include "game/economy/mini_map_train_manager.h"

namespace railmoor {

// Changes the city as well as itself: each construction moves deliveryLevel on by one, so a
// temporary Delivery would count too.
Delivery::Delivery(Wagon::WagonModels cargo, City& city)
    : WagonCargo(cargo), Cargo(Wagon::WagonToCargo(cargo)) {
    Upgrade(city);
    city.deliveryLevel += 1;
}

float Delivery::DivFactor() const {
    using M = Wagon::WagonModels;
    switch (WagonCargo) {
        case M::Empty:
            return 0;
        case M::People_20:
            return 20;
        case M::People_35:
            return 35;
        case M::People_50:
            return 50;
        case M::People_70:
            return 70;
        default:
            return 100;
    }
}

void Delivery::Upgrade(const City& city) {
    float divisor = DivFactor();
    // An Empty delivery has nothing to price; the table loader never lets one in.
    if (divisor == 0) {
        PricePerTon = 0;
        return;
    }
    // The level is used as a row index unchecked, so it must be a valid table row. A table value
    // of 700 for People_70 gives 10 per passenger.
    auto level = static_cast<std::size_t>(city.Level);
    PricePerTon =
        static_cast<float>(
            MiniMapTrainManager::LevelUpgradeDelivery[level]
                                                     [static_cast<std::size_t>(WagonCargo)]) /
        divisor;
}

}  // namespace railmoor
