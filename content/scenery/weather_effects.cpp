#include "content/scenery/weather_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_presets.h"
#include "engine/resources/templates.h"
#include "game/world/fall_around_camera.h"
#include "game/world/fill_on_start.h"

namespace railmoor::scenery {
namespace {

struct Fall {
    engine::ParticlePreset preset;
    float rate;      // particles a second
    float lifetime;  // long enough to fall past the camera
    float above;     // of the box's centre over the camera
    float width;     // of the box round the camera
    float height;    // of the box: born all through it, the fall is full from the first second
};

void Build(engine::GameObject& root, const Fall& f) {
    // The root takes the controller's turn and place; the falling box under it keeps itself
    // level round the camera.
    engine::GameObject& box = *engine::CreateGameObject("Fall", &root.transform());
    box.AddComponent<FallAroundCamera>()->height = f.above;
    auto* fall = box.AddComponent<engine::ParticleSystem>();
    engine::ApplyParticlePreset(*fall, f.preset);
    fall->emissionRate = f.rate;
    fall->startLifetime = f.lifetime;
    fall->boxSize = {f.width, f.height, f.width};
    fall->maxParticles = static_cast<int>(f.rate * f.lifetime * 1.1f);
    if (f.preset == engine::ParticlePreset::Rain) {
        // Streaks that show against grey sky and dark ground alike.
        fall->startSize = 0.07f;
        fall->startColor = {0.82f, 0.86f, 0.95f, 0.6f};
        fall->velocityStretch = 0.05f;
    } else {
        fall->startSize = 0.16f;
    }
    fall->startLifetimeRandomness = 0.3f;  // drops born together do not all end together
    // Carried with the camera, so a fast train drives through the rain, not out of it.
    fall->simulationSpace = engine::SimulationSpace::Local;
    // A run or a region that starts in the weather starts with the air full of it.
    box.AddComponent<FillOnStart>();
}

const std::array<Fall, 4> kFalls{{
    {engine::ParticlePreset::Rain, 700, 1.3f, 8, 30, 24},
    {engine::ParticlePreset::Rain, 2000, 1.3f, 8, 30, 24},
    {engine::ParticlePreset::Snow, 220, 8, 4, 40, 16},
    {engine::ParticlePreset::Snow, 650, 8, 4, 40, 16},
}};

}  // namespace

const std::array<std::string, 4>& WeatherEffectPaths() {
    static const std::array<std::string, 4> paths{"Weather/LightRain", "Weather/HeavyRain",
                                                  "Weather/LightSnow", "Weather/HeavySnow"};
    return paths;
}

void RegisterWeatherEffectTemplates() {
    for (size_t i = 0; i < kFalls.size(); ++i)
        engine::Templates::Register(WeatherEffectPaths()[i],
                                    [i](engine::GameObject& root) { Build(root, kFalls[i]); });
}

}  // namespace railmoor::scenery
