#pragma once
// One row per locomotive model: its name in the scene, its build and its measures, so that ten
// engines come from five builders.
#include <span>

#include "content/vehicles/livery.h"
#include "game/data/train.h"

namespace railmoor::vehicles {

enum class LocoStyle {
    Steam,        // boiler, chimney, domes, cylinders and rods; a tank engine or one with tender
    Hood,         // a diesel road switcher: cab near the front, a long hood on a walkway
    Cowl,         // a full-width body with cabs at the ends: diesels and box-cab electrics
    SteepleCab,   // a small electric with a centre cab between two low hoods
    Streamliner,  // the bullet train's power car
};

// Axles of one kind on a steam engine: count, radius, first z and spacing going back.
struct AxleGroup {
    int count = 0;
    float radius = 0.45f;
    float firstZ = 0;
    float spacing = 1.6f;
};

struct SteamLayout {
    float cabBack = -6, cabFront = -3.8f;  // the cab front is the boiler's back end
    float smokeboxFront = 6;
    float boilerRadius = 0.85f, boilerY = 2.75f;
    float runningBoardY = 1.55f;
    float chimneyZ = 5.3f;
    float domeZ[2] = {0, 0};  // 0: no dome
    float cylinderZ = 3;
    AxleGroup leading, drivers, trailing;
    bool tankEngine = false;  // side tanks and a coal bunker instead of a tender
};

struct BodyLayout {
    float floorY = 1.55f;  // walkway or body floor over the rail
    float roofY = 4.1f;
    float hoodWidth = 2.3f;  // hood builds
    int bogieAxles = 2;
    float bogieWheelbase = 2.6f;
    float bogieCentres = 9;  // distance between the bogie centres
    float wheelRadius = 0.5f;
    int pantographs = 0;
    int cabs = 2;           // cowl builds: driving cabs at the front (1) or at both ends (2);
                            // a booster unit has none
    bool wideNose = false;  // hood builds: a full-width safety nose instead of a short hood
    int roofFans = 2;
};

struct LocoDesign {
    Train::TrainModels model;
    // The locomotive object's name: the convoy assembly recognises the tender engines by it.
    const char* objectName;
    LocoStyle style;
    float length;  // over the buffer beams, metres
    float width;
    float massTonnes;
    Livery livery;
    SteamLayout steam;  // Steam only
    BodyLayout body;    // every other build
};

// The ten rows in TrainModels order.
std::span<const LocoDesign> LocomotiveDesigns();
const LocoDesign& DesignFor(Train::TrainModels model);

}  // namespace railmoor::vehicles
