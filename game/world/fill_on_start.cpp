/*
 * Emits rate times lifetime in one burst: 200 per second living 1.5 seconds gives 300.
 */
#include "game/world/fill_on_start.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace railmoor {

void FillOnStart::Start() {
    if (auto* system = GetComponent<engine::ParticleSystem>())
        system->Emit(static_cast<int>(system->emissionRate * system->startLifetime));
}

}  // namespace railmoor
