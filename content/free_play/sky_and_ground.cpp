#include <utility>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain_renderer.h"

namespace railmoor {

void BuildSky(engine::Scene& scene) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings = engine::RenderSettings{};
    settings.fog = true;
    settings.fogStartDistance = 250;
    settings.fogEndDistance = 2400;
    settings.fogColor = {0.72f, 0.78f, 0.86f, 1};
    settings.skyHorizonColor = {0.76f, 0.83f, 0.9f, 1};
    settings.skyTopColor = {0.24f, 0.44f, 0.78f, 1};
    settings.ambientLight = {0.44f, 0.48f, 0.56f, 1};

    engine::GameObject* sun_object = scene.CreateObject("Sun");
    sun_object->transform().SetEulerAngles({40, -35, 0});
    auto* sun = sun_object->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->color = {1, 0.95f, 0.86f, 1};
    sun->intensity = 1.2f;
    sun->shadows = true;
    settings.sun = sun;
}

void BuildGround(engine::Scene& scene, const RailwayTerrain& terrain) {
    engine::GameObject* object = scene.CreateObject("Terrain");
    object->transform().SetPosition({terrain.originX, 0, terrain.originZ});
    auto* renderer = object->AddComponent<engine::TerrainRenderer>();
    // The snow region's mountains keep their snow; the plains stay green.
    renderer->snowHeight = 95;
    std::vector<float> heights = terrain.heights;
    renderer->SetHeights(terrain.resolution, terrain.cellSize * (terrain.resolution - 1),
                         std::move(heights));
}

}  // namespace railmoor
