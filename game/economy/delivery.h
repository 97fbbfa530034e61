#pragma once
// One cargo a city buys, at a price per ton (or passenger) set by the city's level.
#include "game/data/wagon.h"

namespace railmoor {

class City;

class Delivery {
  public:
    // Takes the price of the city's level and counts itself in the city's delivery level.
    Delivery(Wagon::WagonModels cargo, City& city);

    Wagon::WagonModels WagonCargo = Wagon::WagonModels::Empty;
    // Wagons are matched by this cargo type alone.
    Wagon::CargoType Cargo = Wagon::CargoType::Empty;
    float PricePerTon = 0;

    // The table prices a full wagon: passenger models hold their capacity, every other model
    // (People_100 included) counts 100; Empty is 0.
    float DivFactor() const;
    // Price of the city's current level.
    void Upgrade(const City& city);
};

}  // namespace railmoor
