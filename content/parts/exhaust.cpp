/*
 * Adds a child object named "Smoke" with a particle system to a vehicle and sets it up from the
 * shared smoke preset. Coal keeps the preset as it is, and diesel replaces some of its values.
 */
#include "content/parts/exhaust.h"

#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_presets.h"
#include "engine/render/particle_system.h"

namespace railmoor::parts {

engine::ParticleSystem& AddSmoke(VehicleParts& vehicle, const engine::Vector3& position,
                                 ExhaustKind kind) {
    engine::GameObject& emitter = vehicle.AddChild("Smoke", position);
    auto* smoke = emitter.AddComponent<engine::ParticleSystem>();
    engine::ApplyParticlePreset(*smoke, engine::ParticlePreset::Smoke);
    // These assignments must follow the preset, since they adjust what it has set up.
    if (kind == ExhaustKind::Diesel) {
        // A diesel's exhaust is thinner, bluer and gone sooner than coal smoke.
        smoke->startSize = 0.5f;
        smoke->startLifetime = 2.2f;
        smoke->startSpeed = 2.2f;
        smoke->startColor = {0.36f, 0.37f, 0.4f, 0.45f};
        smoke->coneRadius = 0.1f;
    }
    // The caller may tune the emitter further through this reference.
    return *smoke;
}

}  // namespace railmoor::parts
