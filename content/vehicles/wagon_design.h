#pragma once
// One row per wagon template: its path, its kind and its measures, so that fourteen templates
// come from a handful of builders.
#include <span>
#include <string_view>

#include "content/vehicles/livery.h"
#include "game/data/train.h"

namespace railmoor::vehicles {

enum class WagonKind {
    Coach,        // passengers: windows, doors, gangways; two-axle, bogie or double-deck
    OpenBox,      // coal, corn, gold
    Flat,         // wood, fruit, products: a deck with stakes
    Tank,         // fuel
    SlattedVan,   // livestock: boarded sides with air gaps
    BoxVan,       // electronics, money: a closed van with sliding doors
    SteamTender,  // water and coal behind a steam engine
    BoosterUnit,  // the Vortan's second electric unit
};

struct WagonDesign {
    std::string_view path;
    WagonKind kind;
    float length;  // over the buffer beams
    float width;
    float height;  // roof or top over the rail
    // Between bogie centres; for a two-axle wagon (bogieAxles 0) the wheelbase.
    float bogieCentres;
    int bogieAxles;
    float wheelRadius;
    float massTonnes;
    Livery livery;
    int windows = 0;          // coaches: per side and deck
    bool doubleDeck = false;  // coaches
    // Tender cars: the engine they run behind (its livery and builds).
    Train::TrainModels engine = Train::TrainModels::LK06;
};

// Every wagon and tender car template.
std::span<const WagonDesign> WagonDesigns();

}  // namespace railmoor::vehicles
