#include "content/scenery/weather_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_presets.h"
#include "engine/resources/templates.h"
#include "game/world/stay_upright.h"

namespace railmoor::scenery {
namespace {

struct Fall {
    engine::ParticlePreset preset;
    float rate;      // particles a second
    float lifetime;  // long enough to fall past the camera
    float below;     // metres below the effect's root, which hangs 25 m over the camera
    float width;     // of the square it falls from, round the camera
};

void Build(engine::GameObject& root, const Fall& f) {
    // The root takes the controller's turn; the falling box under it stays level.
    engine::GameObject& box = *engine::CreateGameObject("Fall", &root.transform());
    box.transform().SetLocalPosition({0, -f.below, 0});
    box.AddComponent<StayUpright>();
    auto* fall = box.AddComponent<engine::ParticleSystem>();
    engine::ApplyParticlePreset(*fall, f.preset);
    fall->emissionRate = f.rate;
    fall->startLifetime = f.lifetime;
    fall->boxSize = {f.width, 1, f.width};
    fall->maxParticles = static_cast<int>(f.rate * f.lifetime * 1.1f);
    if (f.preset == engine::ParticlePreset::Rain) {
        // Streaks that show against grey sky and dark ground alike.
        fall->startSize = 0.05f;
        fall->startColor = {0.82f, 0.86f, 0.95f, 0.6f};
    }
    // Carried with the camera, so a fast train drives through the rain, not out of it.
    fall->simulationSpace = engine::SimulationSpace::Local;
}

const std::array<Fall, 4> kFalls{{
    {engine::ParticlePreset::Rain, 380, 2.2f, 12, 36},
    {engine::ParticlePreset::Rain, 1000, 2.2f, 12, 36},
    {engine::ParticlePreset::Snow, 150, 9, 15, 44},
    {engine::ParticlePreset::Snow, 420, 9, 15, 44},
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
