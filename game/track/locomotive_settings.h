#pragma once
// How each locomotive model drives: its traction, friction, mass and roll values, as data. The
// object templates apply a model's row to the template's VortTrainEngine. The light steam
// engines are slow and answer the throttle quickly, the heavy electrics pull long convoys with
// little loss, the bullet train is fast; every model tips in the tightest curves at its top speed
// and takes every curve of the line at 60 % of it (tools/curve_speeds checks this on the line).
#include "game/data/train.h"

namespace railmoor {

class VortTrainEngine;

struct LocomotiveSettings {
    float maxPotency = 10000;
    float trainMass = 1000;
    float cineticFriction = 0.4f;
    float staticFriction = 0.8f;
    float potencyIncrease = 0.1f;
    float wagonMassModifier = 1;
    float stability = 10;
    float maxStableAngle = 15;
    float rotationFactor = 30;
    float rotationMultiplier = 10;
    float rotationDamping = 20;
    float wheelPerimeter = 6.2831855f;
    float PSIfactor = 500;

    // Level-track top speed of the locomotive alone, m/s: where traction equals friction.
    float TopSpeed() const { return maxPotency / trainMass / cineticFriction; }
};

// The row of a model; a value outside the enumeration gets the component's defaults.
const LocomotiveSettings& SettingsFor(Train::TrainModels model);

// Writes every setting into the locomotive (before it starts, so that maxSpeed follows).
void ApplySettings(const LocomotiveSettings& settings, VortTrainEngine& engine);

}  // namespace railmoor
