#pragma once
// Ready-made settings for the effects the railway needs.
#include "engine/render/particle_system.h"

namespace engine {

enum class ParticlePreset { Smoke, Steam, Rain, Snow, Sparks };

// Overwrites the system's emission, shape, look and motion; the transform is left alone. Rain
// and snow fall from a wide box: place it above the camera.
void ApplyParticlePreset(ParticleSystem& system, ParticlePreset preset);

}  // namespace engine
