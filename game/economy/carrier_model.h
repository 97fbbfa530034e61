#pragma once
// The wagon model a player buys to carry a cargo: the largest coach for people, else the one
// freight wagon of that cargo.
#include "game/data/wagon.h"

namespace railmoor {

inline Wagon::WagonModels CarrierModel(Wagon::CargoType cargo) {
    using Model = Wagon::WagonModels;
    if (cargo == Wagon::CargoType::People)
        return Model::People_100;
    for (int32_t m = static_cast<int32_t>(Model::Coal_Wagon); m < EnumCount<Model>(); ++m)
        if (Wagon::WagonToCargo(static_cast<Model>(m)) == cargo)
            return static_cast<Model>(m);
    return Model::Empty;
}

}  // namespace railmoor
