/*
 * Moves cargo from a city's stock into a train's wagons and out again for pay. LoadCargo changes
 * the production and the wagons; DeliverCargo changes only the wagons and returns the new cash,
 * which the caller has to store. CarriedUnits uses the same wagon test as DeliverCargo, so it can
 * be asked before a delivery.
 */
#include "game/economy/cargo_moves.h"

#include <cmath>

#include "game/economy/delivery.h"
#include "game/economy/production.h"

namespace railmoor {

CargoLoad LoadCargo(Production& production, std::vector<Wagon>& slots, Cities origin) {
    CargoLoad result;
    auto inStock = static_cast<int32_t>(std::trunc(production.CurrentCapacity));
    if (inStock <= 0)
        return result;
    const int32_t before = inStock;
    // With 150 in stock and two matching wagons of 100 carrying 30 and 0, the first takes 70 and
    // the second the remaining 80.
    for (size_t s = 0; s < slots.size() && inStock > 0; ++s) {
        Wagon& wagon = slots[s];
        if (wagon.cargo != production.Cargo || wagon.carrying >= wagon.maxCapacity ||
            wagon.model == Wagon::WagonModels::Empty)
            continue;
        // Has to be tested before the load is added, as the wagon no longer reads 0 afterwards.
        if (wagon.carrying == 0)
            result.slotsFromEmpty.push_back(static_cast<int32_t>(s));
        wagon.cityOrigin = origin;
        ++result.wagonsLoaded;
        const float free = wagon.maxCapacity - wagon.carrying;
        if (static_cast<float>(inStock) <= free) {
            wagon.carrying += static_cast<float>(inStock);
            production.CurrentCapacity -= inStock;
            inStock = 0;
            break;
        }
        const auto moved = static_cast<int32_t>(std::trunc(free));
        inStock -= moved;
        production.CurrentCapacity -= moved;
        wagon.carrying = wagon.maxCapacity;
    }
    result.units = before - inStock;
    return result;
}

CargoDelivery DeliverCargo(const Delivery& delivery, std::vector<Wagon>& slots, float cash) {
    CargoDelivery result;
    result.cashAfter = cash;
    for (size_t s = 0; s < slots.size(); ++s) {
        Wagon& wagon = slots[s];
        if (wagon.cargo != delivery.Cargo || wagon.carrying <= 0 ||
            wagon.model == Wagon::WagonModels::Empty)
            continue;
        // The pay uses the load, so it comes before the reset to 0: 40 units at 2.5 add 100.
        result.cashAfter += wagon.carrying * delivery.PricePerTon;
        result.units += wagon.carrying;
        wagon.carrying = 0;
        result.slotsEmptied.push_back(static_cast<int32_t>(s));
    }
    return result;
}

float CarriedUnits(const std::vector<Wagon>& slots, Wagon::CargoType cargo) {
    float sum = 0;
    for (const Wagon& wagon : slots)
        if (wagon.cargo == cargo && wagon.carrying > 0 && wagon.model != Wagon::WagonModels::Empty)
            sum += wagon.carrying;
    return sum;
}

}  // namespace railmoor
