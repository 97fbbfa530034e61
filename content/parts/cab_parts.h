#pragma once
// Where the crew stands: a steam engine's open-backed cab, and the driving cab of a diesel or
// electric engine with its raked windscreen.
#include "engine/math/color.h"

namespace railmoor::parts {

class VehicleParts;

struct CabPlan {
    float zBack = -1, zFront = 1;
    float width = 2.8f;
    float floorY = 1.5f;
    float roofY = 4.1f;
    engine::Color body;
    engine::Color roof;
};

// Side sheets with window openings and the cut-away doorway, the front plate round the
// boiler with its round windows, and an arched roof overhanging at the back.
void AddSteamCab(VehicleParts& vehicle, const CabPlan& plan);

struct DriverCabPlan {
    float zInner = 0;  // where the cab meets the hood or the body
    float zOuter = 2;  // the end of the engine it drives from
    float width = 3.0f;
    float floorY = 1.5f, beltY = 2.7f, roofY = 4.1f;
    float rake = 0.6f;  // how far the windscreen leans back from the nose
    engine::Color body;
    engine::Color roof;
    engine::Color stripe;  // a band under the windows
};

// A cab whose outer end faces +z when zOuter > zInner, else -z: lower front, raked windscreen,
// side windows and doors, a sun visor over the windscreen.
void AddDriverCab(VehicleParts& vehicle, const DriverCabPlan& plan);

}  // namespace railmoor::parts
