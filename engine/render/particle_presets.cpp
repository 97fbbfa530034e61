/*
 * Fills a particle system with the settings of a named effect. A common reset runs first, so that
 * options set by an earlier preset or by hand do not leak into the next, and the chosen case then
 * writes what differs. The system is changed in place and keeps no record of the preset.
 */
#include "engine/render/particle_presets.h"

namespace engine {
namespace {

// Shape, emission rate, lifetime, speed, size, start colour and particle limit are not reset here,
// so each preset has to set them itself.
void Reset(ParticleSystem& s) {
    s.looping = true;
    s.duration = 5;
    s.startLifetimeRandomness = s.startSpeedRandomness = s.startSizeRandomness = 0;
    s.gravityModifier = 0;
    s.drag = 0;
    s.bursts.clear();
    s.velocityStretch = 0;
    s.blend = BlendMode::Alpha;
    s.simulationSpace = SimulationSpace::World;
    s.sizeOverLifetime = {1, 1};
    s.colorOverLifetimeStart = Color::white;
    s.colorOverLifetimeEnd = Color::white;
}

void FallingFromBox(ParticleSystem& s) {
    s.shape = ParticleShape::Box;
    s.boxSize = {60, 1, 60};
}

}  // namespace

void ApplyParticlePreset(ParticleSystem& s, ParticlePreset preset) {
    Reset(s);
    // There is no default: a new preset without a case would get the reset values and keep the
    // rest as it was.
    switch (preset) {
        case ParticlePreset::Smoke:
            s.shape = ParticleShape::Cone;
            s.coneAngle = 12;
            s.coneRadius = 0.25f;
            s.emissionRate = 14;
            s.startLifetime = 4;
            s.startLifetimeRandomness = 0.25f;
            s.startSpeed = 3;
            s.startSpeedRandomness = 0.2f;
            s.startSize = 1.1f;
            s.startSizeRandomness = 0.3f;
            s.sizeOverLifetime = {0.6f, 4};
            s.startColor = {0.32f, 0.31f, 0.3f, 0.75f};
            s.colorOverLifetimeEnd = {1.4f, 1.4f, 1.4f, 0};
            s.gravityModifier = -0.04f;  // warm smoke keeps rising
            s.drag = 0.6f;
            s.maxParticles = 200;
            break;
        case ParticlePreset::Steam:
            s.shape = ParticleShape::Cone;
            s.coneAngle = 20;
            s.coneRadius = 0.15f;
            s.emissionRate = 30;
            s.startLifetime = 1.4f;
            s.startLifetimeRandomness = 0.3f;
            s.startSpeed = 4;
            s.startSpeedRandomness = 0.3f;
            s.startSize = 0.5f;
            s.startSizeRandomness = 0.3f;
            s.sizeOverLifetime = {0.8f, 3.5f};
            s.startColor = {0.95f, 0.95f, 0.97f, 0.7f};
            s.colorOverLifetimeEnd = Color::clear;
            s.drag = 1.5f;
            s.maxParticles = 150;
            break;
        case ParticlePreset::Rain:
            FallingFromBox(s);
            s.emissionRate = 900;
            s.startLifetime = 1.5f;
            // With no gravity or drag the speed is constant, so a drop covers about 14 * 1.5 = 21
            // units before randomness.
            s.startSpeed = -14;
            s.startSpeedRandomness = 0.1f;
            s.startSize = 0.04f;
            s.startColor = {0.7f, 0.75f, 0.85f, 0.45f};
            s.velocityStretch = 0.04f;
            // The limit has to exceed rate times lifetime, here 900 * 1.5 = 1350, or emission
            // would be held back.
            s.maxParticles = 1600;
            break;
        case ParticlePreset::Snow:
            FallingFromBox(s);
            s.emissionRate = 320;
            s.startLifetime = 8;
            s.startSpeed = -1.3f;
            s.startSpeedRandomness = 0.35f;
            s.startSize = 0.12f;
            s.startSizeRandomness = 0.3f;
            s.startColor = {1, 1, 1, 0.9f};
            // The long lifetime calls for the highest limit: 320 * 8 = 2560 flakes are alive at
            // once.
            s.maxParticles = 2800;
            break;
        case ParticlePreset::Sparks:
            s.shape = ParticleShape::Cone;
            s.coneAngle = 35;
            s.coneRadius = 0.05f;
            s.emissionRate = 60;
            s.startLifetime = 0.5f;
            s.startLifetimeRandomness = 0.4f;
            s.startSpeed = 6;
            s.startSpeedRandomness = 0.4f;
            s.startSize = 0.05f;
            s.startColor = {1, 0.8f, 0.35f, 1};
            s.colorOverLifetimeEnd = {1, 0.35f, 0.1f, 0};
            s.gravityModifier = 1;
            s.velocityStretch = 0.03f;
            // Replaces the alpha blending from the reset, so sparks brighten what is behind them.
            s.blend = BlendMode::Additive;
            s.maxParticles = 150;
            break;
    }
}

}  // namespace engine
