#include "game/world/lamp_glow.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"

namespace railmoor {

void LampGlow::Awake() {
    light_ = GetComponent<engine::Light>();
    halo_ = GetComponent<engine::ParticleSystem>();
}

void LampGlow::LateUpdate() {
    if (!light_ || !halo_)
        return;
    const bool on = light_->IsEnabled();
    if (on && !halo_->isPlaying()) {
        halo_->Play();
    } else if (!on && halo_->isPlaying()) {
        halo_->Stop();
        halo_->Clear();
    }
}

void MakeHalo(engine::ParticleSystem& halo, float size) {
    // A few short-lived, unmoving quads over each other: a glow that neither flickers nor
    // drifts, carried with the lamp.
    halo.playOnAwake = false;
    halo.shape = engine::ParticleShape::Cone;
    halo.coneAngle = 0;
    halo.coneRadius = 0;
    halo.startSpeed = 0;
    halo.startLifetime = 0.3f;
    halo.emissionRate = 20;
    halo.maxParticles = 8;
    halo.startSize = size;
    halo.startColor = {1, 0.88f, 0.66f, 0.3f};
    halo.colorOverLifetimeStart = engine::Color::white;
    halo.colorOverLifetimeEnd = engine::Color::white;
    halo.blend = engine::BlendMode::Additive;
    halo.simulationSpace = engine::SimulationSpace::Local;
}

}  // namespace railmoor
