/*
 * Maps wagon models and cargo types to HUD pictures, by grouping cargoes for the wagon body and by
 * enum arithmetic for the cargo icon.
 */
#include "content/free_play/cargo_art.h"

namespace railmoor {

using ui_kit::HudArt;

HudArt WagonPicture(Wagon::WagonModels model) {
    using Cargo = Wagon::CargoType;
    // A temporary wagon is built just to learn which cargo the model carries.
    switch (Wagon(model, 0).cargo) {
        case Cargo::Empty:
            return HudArt::IconPlus;
        case Cargo::People:
            return HudArt::IconCoach;
        case Cargo::Coal:
        case Cargo::Corn:
        case Cargo::Gold:
            return HudArt::IconHopper;
        case Cargo::Wood_Logs:
        case Cargo::Fruit:
        case Cargo::Products:
            return HudArt::IconFlat;
        case Cargo::Fuel:
            return HudArt::IconTank;
        case Cargo::Livestock:
        case Cargo::Electronics:
        case Cargo::Monetary:
            return HudArt::IconWagon;
    }
    return HudArt::IconWagon;
}

HudArt CargoIcon(Wagon::CargoType cargo) {
    if (cargo == Wagon::CargoType::Empty)
        return HudArt::IconPlus;
    // Relies on the cargo icons following CargoPeople in the order of CargoType; reordering either
    // enum shifts the icons.
    return static_cast<HudArt>(static_cast<int>(HudArt::CargoPeople) + static_cast<int>(cargo));
}

}  // namespace railmoor
