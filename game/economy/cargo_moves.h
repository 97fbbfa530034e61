#pragma once
// The two cargo moves of a station stop, on the wagon records of the train standing there.
// Loading fills the wagons that carry the production's cargo in slot order: partly filled wagons
// are topped up before later empty ones, stock that does not fit stays in the city, and only
// whole units leave the city (40.9 t in stock loads 40). Delivering empties every wagon of the
// delivery's cargo type and pays each at the delivery's price per ton.
#include <cstdint>
#include <vector>

#include "game/data/cities.h"
#include "game/data/wagon.h"

namespace railmoor {

class Delivery;
class Production;

struct CargoLoad {
    // Wagons that received cargo (topped up or filled from empty).
    int32_t wagonsLoaded = 0;
    // Slots whose wagon was empty before: they play a loading scene at departure.
    std::vector<int32_t> slotsFromEmpty;
    // Whole units moved out of the city's stock.
    int32_t units = 0;
};

struct CargoDelivery {
    // Cash after paying every emptied wagon, added wagon by wagon as the wallet would.
    float cashAfter = 0;
    // Slots emptied, in slot order.
    std::vector<int32_t> slotsEmptied;
    float units = 0;
};

// Moves the production's whole stock into the matching wagons of `slots`; every wagon that
// receives cargo takes `origin` as its origin. Less than one whole unit in stock moves nothing.
CargoLoad LoadCargo(Production& production, std::vector<Wagon>& slots, Cities origin);

// Empties every wagon of the delivery's cargo type that carries something and pays
// carrying x price per ton for each on top of `cash`.
CargoDelivery DeliverCargo(const Delivery& delivery, std::vector<Wagon>& slots, float cash);

// What delivering here would pay: the load on board of that cargo type.
float CarriedUnits(const std::vector<Wagon>& slots, Wagon::CargoType cargo);

}  // namespace railmoor
