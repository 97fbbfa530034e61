#include "game/track/locomotive_settings.h"

#include <array>

#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

// Top speed = maxPotency / trainMass / cineticFriction. A quick potencyIncrease makes a lively
// engine; a high maxPotency against the wagons' weight (wagonMassModifier below 1) a strong one.
// stability is what tools/curve_speeds tunes: the tightest curves tip each model near its top.
LocomotiveSettings Row(float maxPotency, float trainMass, float cineticFriction,
                       float staticFriction, float potencyIncrease, float wagonMassModifier,
                       float stability) {
    LocomotiveSettings s;
    s.maxPotency = maxPotency;
    s.trainMass = trainMass;
    s.cineticFriction = cineticFriction;
    s.staticFriction = staticFriction;
    s.potencyIncrease = potencyIncrease;
    s.wagonMassModifier = wagonMassModifier;
    s.stability = stability;
    return s;
}

// In TrainModels order.
const std::array<LocomotiveSettings, 10> kTable{{
    Row(8505, 900, 0.45f, 0.9f, 0.22f, 1.0f, 10),     // LK06: steam, 21 m/s
    Row(11088, 1100, 0.42f, 0.9f, 0.18f, 1.0f, 10),   // LK14: steam with tender, 24 m/s
    Row(6300, 700, 0.5f, 0.95f, 0.3f, 1.0f, 10),      // LS08: small steam with tender, 18 m/s
    Row(36750, 3000, 0.35f, 0.7f, 0.08f, 0.8f, 10),   // VORTAN: heavy electric, 35 m/s
    Row(41500, 2500, 0.2f, 0.6f, 0.12f, 0.9f, 10),    // BULLET_TRAIN: 83 m/s
    Row(21000, 2000, 0.35f, 0.75f, 0.1f, 0.85f, 10),  // LT50: electric, 30 m/s
    Row(17280, 1600, 0.4f, 0.8f, 0.12f, 1.0f, 10),    // _181: diesel, 27 m/s
    Row(18720, 1800, 0.4f, 0.8f, 0.11f, 1.0f, 10),    // TE10M: diesel, 26 m/s
    Row(25080, 2200, 0.38f, 0.8f, 0.1f, 0.95f, 10),   // VIS: diesel, 30 m/s
    Row(29184, 2400, 0.38f, 0.8f, 0.09f, 0.95f, 10),  // _4268: diesel, 32 m/s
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
