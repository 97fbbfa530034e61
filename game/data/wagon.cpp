/*
 * Fills wagon records from a catalogue indexed by model, and gives a cargo its display text. The
 * constructor and WagonToCargo read the same rows, so a newly built wagon's cargo agrees with the
 * lookup for every defined model.
 */
#include "game/data/wagon.h"

#include "engine/core/log.h"

namespace railmoor {
namespace {

struct WagonModelRow {
    Wagon::CargoType cargo;
    float maxCapacity;
    std::string_view prefabName;
};

using Cargo = Wagon::CargoType;

// Indexed by WagonModels value.
constexpr std::array<WagonModelRow, 16> kWagonModels{{
    {Cargo::Empty, 0, ""},
    {Cargo::People, 20, "Wagons/Wagon_Transport01"},
    {Cargo::People, 35, "Wagons/Wagon_Transport02"},
    {Cargo::People, 50, "Wagons/Wagon_Transport03"},
    {Cargo::People, 70, "Wagons/Wagon_Transport04"},
    {Cargo::People, 100, "Wagons/Wagon_Transport05"},
    {Cargo::Coal, 100, "Wagons/Wagon_OpenedBox01"},
    {Cargo::Wood_Logs, 100, "Wagons/Wagon_PlaneBox01"},
    {Cargo::Corn, 100, "Wagons/Wagon_OpenedBox01"},
    {Cargo::Fruit, 100, "Wagons/Wagon_PlaneBox01"},
    {Cargo::Products, 100, "Wagons/Wagon_PlaneBox01"},
    {Cargo::Fuel, 100, "Wagons/Wagon_TankFuel01"},
    {Cargo::Livestock, 100, "Wagons/Wagon_ClosedBox01"},
    {Cargo::Electronics, 100, "Wagons/WagonBox"},
    {Cargo::Monetary, 100, "Wagons/WagonBox"},
    {Cargo::Gold, 100, "Wagons/Wagon_OpenedBox01"},
}};

// Only the number of rows is checked: two swapped rows would still compile and give wagons the
// wrong cargo.
static_assert(kWagonModels.size() == EnumNames<Wagon::WagonModels>::names.size());

}  // namespace

Wagon::Wagon(WagonModels wagon_model, float carry) : model(wagon_model) {
    if (!IsDefined(wagon_model)) {
        engine::log::Error("WagonModels not recognized");
        return;
    }
    const WagonModelRow& row = kWagonModels[static_cast<std::size_t>(wagon_model)];
    cargo = row.cargo;
    maxCapacity = row.maxCapacity;
    prefabName = row.prefabName;
    // Empty has capacity 0, so its load is dropped. For other models `carry` is stored as given,
    // and keeping it within maxCapacity is up to the caller.
    carrying = wagon_model == WagonModels::Empty ? 0 : carry;
    cargoPrice = 0;
}

// The cargo has to come from the model, not the template path: coal, corn and gold wagons share
// one path.
Wagon::CargoType Wagon::WagonToCargo(WagonModels wagon_model) {
    if (!IsDefined(wagon_model))
        return CargoType::Empty;
    return kWagonModels[static_cast<std::size_t>(wagon_model)].cargo;
}

std::string Label(Wagon::CargoType cargo) {
    if (cargo == Wagon::CargoType::People)
        return "PASSANGERS";
    return LabelText(ToString(cargo));
}

}  // namespace railmoor
