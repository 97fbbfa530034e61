#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "content/stations/station_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain_renderer.h"
#include "engine/sky/sky.h"
#include "game/world/raise_terrain.h"
#include "game/world/terrain_neighbor.h"
#include "game/world/terrain_tiles.h"

namespace railmoor {
namespace {

// 4 x 4 tiles of 128 cells: each tile draws as 4 x 4 chunks, as many as the one field had.
constexpr int kTilesPerSide = 4;

// Calls visit(x, z, height) for every sample of the square of `reach` metres round `centre`,
// x and z measured from it.
template <typename Visit>
void ForSamplesAround(std::vector<float>& heights, const RailwayTerrain& terrain,
                      const engine::Vector3& centre, float reach, const Visit& visit) {
    int c0 = static_cast<int>((centre.x - reach - terrain.originX) / terrain.cellSize);
    int r0 = static_cast<int>((centre.z - reach - terrain.originZ) / terrain.cellSize);
    int span = static_cast<int>(2 * reach / terrain.cellSize) + 2;
    for (int r = std::max(r0, 0); r < std::min(r0 + span, terrain.resolution); ++r)
        for (int c = std::max(c0, 0); c < std::min(c0 + span, terrain.resolution); ++c)
            visit(terrain.originX + static_cast<float>(c) * terrain.cellSize - centre.x,
                  terrain.originZ + static_cast<float>(r) * terrain.cellSize - centre.z,
                  heights[static_cast<size_t>(r * terrain.resolution + c)]);
}

// Lowers the ground under the line from a few metres outside a tunnel's mouth to a little way
// in (`inwards` is +1 where the line enters along the path, -1 where it leaves), so that the
// hillside does not close the bore behind its portal.
void DigMouth(std::vector<float>& heights, const RailwayTerrain& terrain, const TrackLine& line,
              float mouth, int inwards) {
    constexpr float kOutside = 8, kInside = 16, kHalfWidth = 7, kBelowRail = 1.5f;
    engine::Vector3 at = line.PointAt(mouth);
    engine::Vector3 in = line.DirectionAt(mouth) * static_cast<float>(inwards);
    ForSamplesAround(heights, terrain, at, kInside + kHalfWidth, [&](float x, float z, float& h) {
        float along = x * in.x + z * in.z;
        float across = std::fabs(x * in.z - z * in.x);
        if (along > -kOutside && along < kInside && across < kHalfWidth)
            h = std::min(h, at.y - kBelowRail);
    });
}

// Levels the ground of a station's town, the forecourt beyond its platform, to the forecourt's
// paving, blending back into the land over a few metres round it, so that the buildings and
// the road traffic stand on it rather than in a hillside or over a hollow.
void LevelTown(std::vector<float>& heights, const RailwayTerrain& terrain, const TrackLine& line,
               const RailwayStation& station) {
    constexpr float kBlend = 14;
    constexpr float kNear = stations::kPlatformBack + 0.5f, kFar = stations::kPlatformBack + 42;
    constexpr float kSouth = -92, kNorth = 112;
    constexpr float kBelowPaving = 0.04f;
    float middle = station.zoneStart + station.zoneLength / 2;
    engine::Vector3 centre = line.PointAt(middle);
    // The station leans with the line, and its paving with it.
    engine::Quaternion frame = engine::Quaternion::LookRotation(line.DirectionAt(middle));
    engine::Vector3 forward = frame * engine::Vector3::forward;
    forward.y = 0;
    forward = forward.Normalized();
    engine::Vector3 right{forward.z, 0, -forward.x};
    ForSamplesAround(
        heights, terrain, centre, std::max(kFar, kNorth) + kBlend, [&](float x, float z, float& h) {
            float across = x * right.x + z * right.z;
            float along = x * forward.x + z * forward.z;
            // How far outside the levelled rectangle, 0 inside it.
            float out_across = std::max({kNear - across, across - kFar, 0.0f});
            float out_along = std::max({kSouth - along, along - kNorth, 0.0f});
            float outside = std::sqrt(out_across * out_across + out_along * out_along);
            if (outside >= kBlend || across < stations::kPlatformBack - 2)
                return;
            float level = (centre + frame * engine::Vector3{across, stations::kGroundY, along}).y -
                          kBelowPaving;
            h = engine::Mathf::Lerp(level, h, engine::Mathf::SmoothStep(0, 1, outside / kBlend));
        });
}

}  // namespace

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
    // The day cycle turns the sun and sets the colours above from the hour and the weather.
    scene.CreateObject("Sky")->AddComponent<engine::Sky>();
}

void BuildGround(engine::Scene& scene, const FreePlayWorld& world) {
    const RailwayTerrain& terrain = world.world.terrain;
    if (terrain.resolution < 2)
        return;
    std::vector<float> heights = terrain.heights;
    for (const RailwaySpan& tunnel : world.world.layout.tunnels) {
        DigMouth(heights, terrain, world.line, tunnel.startDistance, 1);
        DigMouth(heights, terrain, world.line, tunnel.startDistance + tunnel.length, -1);
    }
    for (const RailwayStation& station : world.world.layout.stations)
        LevelTown(heights, terrain, world.line, station);
    engine::GameObject* parent = scene.CreateObject("Terrain");
    std::vector<TerrainTile> tiles = SliceTerrain(terrain, heights, kTilesPerSide);
    std::vector<engine::TerrainRenderer*> renderers;
    for (TerrainTile& tile : tiles) {
        engine::GameObject* object = engine::CreateGameObject(
            TerrainNeighbor::TileName(tile.row, tile.column), &parent->transform());
        object->transform().SetPosition({tile.originX, 0, tile.originZ});
        auto* renderer = object->AddComponent<engine::TerrainRenderer>();
        // The snow region's mountains keep their snow; the plains stay green.
        renderer->snowHeight = 95;
        renderer->SetHeights(tile.resolution, tile.size, std::move(tile.heights));
        renderers.push_back(renderer);
        // Pressing on the ground reshapes it, in development builds only.
        object->AddComponent<RaiseTerrain>()->TestWithMouse = true;
    }
    auto at = [&](int row, int column) -> engine::TerrainRenderer* {
        if (row < 0 || column < 0 || row >= kTilesPerSide || column >= kTilesPerSide)
            return nullptr;
        return renderers[static_cast<size_t>(row * kTilesPerSide + column)];
    };
    for (const TerrainTile& tile : tiles) {
        auto* neighbor = renderers[static_cast<size_t>(tile.row * kTilesPerSide + tile.column)]
                             ->gameObject()
                             .AddComponent<TerrainNeighbor>();
        neighbor->left = at(tile.row, tile.column - 1);
        neighbor->top = at(tile.row + 1, tile.column);
        neighbor->right = at(tile.row, tile.column + 1);
        neighbor->bottom = at(tile.row - 1, tile.column);
    }
}

}  // namespace railmoor
