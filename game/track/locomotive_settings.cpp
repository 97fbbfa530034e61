#include "game/track/locomotive_settings.h"

#include <array>

#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

// Top speed = maxPotency / trainMass / cineticFriction. A quick potencyIncrease makes a lively
// engine; a high maxPotency against the wagons' weight (wagonMassModifier below 1) a strong one.
// The roll reference follows a curve's impulse more closely the lower rotationFactor is: about a
// quarter of the top speed keeps the impulse far from a half turn near the top in both running
// directions; the small steam engines go lower, so that their stability stays well above 3
// (running backwards the impulse is tripled each step and decays only through stability - 3).
// stability then places the tipping speed, tuned with tools/curve_speeds on the packaged line:
// the least tight of the tight curves holds up to 95 % of the top speed, every tight curve tips
// at the top, every curve holds at 60 %.
// In TrainModels order.
const std::array<LocomotiveSettings, 10> kTable{{
    // LK06: steam, 21 m/s
    {.maxPotency = 8505,
     .trainMass = 900,
     .cineticFriction = 0.45f,
     .staticFriction = 0.9f,
     .potencyIncrease = 0.22f,
     .stability = 7.99f,
     .rotationFactor = 4.2f},
    // LK14: steam with tender, 24 m/s
    {.maxPotency = 11088,
     .trainMass = 1100,
     .cineticFriction = 0.42f,
     .staticFriction = 0.9f,
     .potencyIncrease = 0.18f,
     .stability = 7.3f,
     .rotationFactor = 6.2f},
    // LS08: small steam with tender, 18 m/s
    {.maxPotency = 6300,
     .trainMass = 700,
     .cineticFriction = 0.5f,
     .staticFriction = 0.95f,
     .potencyIncrease = 0.3f,
     .stability = 7.79f,
     .rotationFactor = 2.9f},
    // VORTAN: heavy electric, 35 m/s
    {.maxPotency = 36750,
     .trainMass = 3000,
     .cineticFriction = 0.35f,
     .staticFriction = 0.7f,
     .potencyIncrease = 0.08f,
     .wagonMassModifier = 0.8f,
     .stability = 17.5f,
     .rotationFactor = 9.1f},
    // BULLET_TRAIN: 83 m/s
    {.maxPotency = 41500,
     .trainMass = 2500,
     .cineticFriction = 0.2f,
     .staticFriction = 0.6f,
     .potencyIncrease = 0.12f,
     .wagonMassModifier = 0.9f,
     .stability = 148,
     .rotationFactor = 21.6f},
    // LT50: electric, 30 m/s
    {.maxPotency = 21000,
     .trainMass = 2000,
     .cineticFriction = 0.35f,
     .staticFriction = 0.75f,
     .potencyIncrease = 0.1f,
     .wagonMassModifier = 0.85f,
     .stability = 12,
     .rotationFactor = 7.8f},
    // _181: diesel, 27 m/s
    {.maxPotency = 17280,
     .trainMass = 1600,
     .cineticFriction = 0.4f,
     .staticFriction = 0.8f,
     .potencyIncrease = 0.12f,
     .stability = 9.66f,
     .rotationFactor = 7},
    // TE10M: diesel, 26 m/s
    {.maxPotency = 18720,
     .trainMass = 1800,
     .cineticFriction = 0.4f,
     .staticFriction = 0.8f,
     .potencyIncrease = 0.11f,
     .stability = 8.82f,
     .rotationFactor = 6.8f},
    // VIS: diesel, 30 m/s
    {.maxPotency = 25080,
     .trainMass = 2200,
     .cineticFriction = 0.38f,
     .staticFriction = 0.8f,
     .potencyIncrease = 0.1f,
     .wagonMassModifier = 0.95f,
     .stability = 12,
     .rotationFactor = 7.8f},
    // _4268: diesel, 32 m/s
    {.maxPotency = 29184,
     .trainMass = 2400,
     .cineticFriction = 0.38f,
     .staticFriction = 0.8f,
     .potencyIncrease = 0.09f,
     .wagonMassModifier = 0.95f,
     .stability = 13.9f,
     .rotationFactor = 8.3f},
}};

}  // namespace

const LocomotiveSettings& SettingsFor(Train::TrainModels model) {
    static const LocomotiveSettings kDefaults;
    auto index = static_cast<size_t>(model);
    return index < kTable.size() ? kTable[index] : kDefaults;
}

void ApplySettings(const LocomotiveSettings& settings, VortTrainEngine& engine) {
    engine.maxPotency = settings.maxPotency;
    engine.trainMass = settings.trainMass;
    engine.cineticFriction = settings.cineticFriction;
    engine.staticFriction = settings.staticFriction;
    engine.potencyIncrease = settings.potencyIncrease;
    engine.wagonMassModifier = settings.wagonMassModifier;
    engine.stability = settings.stability;
    engine.maxStableAngle = settings.maxStableAngle;
    engine.rotationFactor = settings.rotationFactor;
    engine.rotationMultiplier = settings.rotationMultiplier;
    engine.rotationDamping = settings.rotationDamping;
    engine.wheelPerimeter = settings.wheelPerimeter;
    engine.PSIfactor = settings.PSIfactor;
}

}  // namespace railmoor
