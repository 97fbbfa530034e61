/*
 * Scatters trees, cacti and rocks over the land and draws each kind as instanced copies.
 * MakeScenery walks a grid, moves each spot at random within its square, drops those too near the
 * track or a platform, and lets the region decide what grows there. BuildScenery uses the set held
 * by the world, or makes one on the spot, and hands each kind to Lay for a renderer of its own.
 * The random numbers start from the layout's seed, so the order in which they are drawn is part of
 * the result.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/nature.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/render/instanced_mesh_renderer.h"

namespace railmoor {
namespace {

using engine::Color;
using engine::Vector3;

// Keep the line, its cuttings and the stations clear.
constexpr float kClearOfTrack = 22;
constexpr float kClearOfStation = 90;
// The side of the square that gets one candidate spot; halving it gives about four times as many
// candidates.
constexpr float kGrid = 26;

// A small deterministic generator, so that the land looks the same on every run.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low 8 bits, the
        // least random ones, are dropped, and the other 24 fit a float exactly, so the result is
        // at least 0 and always below 1: a state of 0x80000000 gives 0.5.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

  private:
    uint32_t state_;
};

// Trees this far away and beyond are drawn from fewer facets; nobody sees the difference.
constexpr float kDistantTrees = 110;

// One shape of each kind, drawn many times turned and scaled.
std::shared_ptr<engine::Mesh> Pine(bool snow, bool distant = false) {
    parts::MeshKit kit;
    // Both levels share height and colours, so the switch to the distant one changes only the
    // detail.
    parts::AddConifer(kit, Vector3::zero, 11, Color::FromRgba8(42, 84, 52), snow, 3, distant);
    return kit.Build(snow ? "SnowPine" : "Pine");
}

std::shared_ptr<engine::Mesh> Broadleaf(bool distant = false) {
    parts::MeshKit kit;
    parts::AddBroadleaf(kit, Vector3::zero, 9, Color::FromRgba8(96, 72, 50),
                        Color::FromRgba8(72, 112, 52), 5, distant);
    return kit.Build("Broadleaf");
}

std::shared_ptr<engine::Mesh> Cactus() {
    parts::MeshKit kit;
    parts::AddCactus(kit, Vector3::zero, 5, 7);
    return kit.Build("Cactus");
}

std::shared_ptr<engine::Mesh> Rock(Color color) {
    parts::MeshKit kit;
    parts::AddRock(kit, Vector3::zero, 2.4f, color, false, 11);
    return kit.Build("Rock");
}

// Within the clearance of a platform, measured from the line between its two ends.
bool NearStation(const RailwayLayout& layout, float x, float z) {
    for (const RailwayStation& s : layout.stations) {
        engine::Vector2 a{s.platformStart.x, s.platformStart.z},
            b{s.platformEnd.x, s.platformEnd.z};
        engine::Vector2 ab = b - a, p{x, z};
        // Clamping t measures to the platform itself and not to its endless line: for ends at 0
        // and 100 and a point at 150 along it, t is 1.5, becomes 1, and the distance is 50. The
        // two ends must differ, as their squared distance is the divisor.
        float t = engine::Mathf::Clamp01(engine::Vector2::Dot(p - a, ab) / ab.SqrMagnitude());
        if (engine::Vector2::Distance(p, a + ab * t) < kClearOfStation)
            return true;
    }
    return false;
}

// One kind of scenery: its meshes and where its copies stand.
struct SceneryKind {
    const char* name;
    // A null distant mesh means the near one is drawn at every distance.
    std::shared_ptr<engine::Mesh> mesh, distant;
    std::vector<engine::Matrix4x4> matrices;
};

void Lay(engine::Transform& parent, const SceneryKind& kind) {
    auto* renderer =
        engine::CreateGameObject(kind.name, &parent)->AddComponent<engine::InstancedMeshRenderer>();
    renderer->mesh = kind.mesh;
    if (kind.distant)
        renderer->farLevels.push_back({kind.distant, kDistantTrees});
    renderer->material.useVertexColor = true;
    renderer->material.smoothness = 0.05f;
    // The far level is picked per cell: small cells let every tree beyond the boundary go
    // coarse, and leave more of them out of view.
    renderer->cellSize = 80;
    // Copied rather than moved, since the set is const and the world may still hold it.
    renderer->matrices = kind.matrices;
    renderer->MarkModified();
}

}  // namespace

struct SceneryParts {
    std::array<SceneryKind, 6> kinds;
};

// Touches no scene, so the set can be made ahead and kept in the world. Returns null when the
// terrain has no cell to stand on.
std::shared_ptr<const SceneryParts> MakeScenery(const FreePlayWorld& world) {
    const RailwayTerrain& terrain = world.world.terrain;
    if (terrain.resolution < 2)
        return nullptr;
    // These are indices into the array below, so both must keep the same order.
    enum { kPine, kSnowPine, kBroadleaf, kCactus, kRock, kSandRock };
    auto parts = std::make_shared<SceneryParts>(SceneryParts{
        {SceneryKind{"Pines", Pine(false), Pine(false, true), {}},
         SceneryKind{"SnowPines", Pine(true), Pine(true, true), {}},
         SceneryKind{"Broadleaves", Broadleaf(), Broadleaf(true), {}},
         SceneryKind{"Cacti", Cactus(), nullptr, {}},
         SceneryKind{"Rocks", Rock(Color::FromRgba8(128, 124, 118)), nullptr, {}},
         SceneryKind{"SandRocks", Rock(Color::FromRgba8(176, 132, 92)), nullptr, {}}}});
    auto& kinds = parts->kinds;
    Scatter random(world.world.layout.seed * 7919u + 17u);
    // Samples stand at the cells' corners, so there is one cell fewer than samples: 3 samples 10
    // apart cover 20.
    float extent = terrain.cellSize * static_cast<float>(terrain.resolution - 1);
    for (float gz = 0; gz < extent; gz += kGrid)
        for (float gx = 0; gx < extent; gx += kGrid) {
            float x = terrain.originX + gx + random.Next() * kGrid;
            float z = terrain.originZ + gz + random.Next() * kGrid;
            // All five numbers are drawn before any spot is skipped, so a rejected spot does not
            // shift the ones after it. The scale runs from 0.7 up to 1.3.
            float pick = random.Next(), scale = 0.7f + 0.6f * random.Next(),
                  yaw = 360 * random.Next();
            if (world.line.DistanceFrom(x, z) < kClearOfTrack)
                continue;
            if (NearStation(world.world.layout, x, z))
                continue;
            // Stays -1 where nothing is to stand.
            int kind = -1;
            switch (world.world.regions.RegionAt(x, z)) {
                case CityAnbient::florest:
                    // The limits add up: 45% pines, 35% broadleaves, 4% rocks and the remaining
                    // 16% bare, so a pick of 0.82 is a rock.
                    kind = pick < 0.45f   ? kPine
                           : pick < 0.8f  ? kBroadleaf
                           : pick < 0.84f ? kRock
                                          : -1;
                    break;
                case CityAnbient::snow:
                    // Half snowy pines, 10% plain ones, 8% rocks and 32% bare.
                    kind = pick < 0.5f    ? kSnowPine
                           : pick < 0.6f  ? kPine
                           : pick < 0.68f ? kRock
                                          : -1;
                    break;
                case CityAnbient::desert:
                    // The barest region: 8% cacti, 8% sand rocks and 84% nothing.
                    kind = pick < 0.08f ? kCactus : pick < 0.16f ? kSandRock : -1;
                    break;
            }
            if (kind < 0)
                continue;
            // Sunk a little, so that the foot does not hang in the air on a slope.
            Vector3 at{x, terrain.HeightAt(x, z) - 0.2f, z};
            kinds[static_cast<size_t>(kind)].matrices.push_back(engine::Matrix4x4::TRS(
                at, engine::Quaternion::Euler(0, yaw, 0), Vector3::one * scale));
        }
    return parts;
}

void BuildScenery(engine::Scene& scene, const FreePlayWorld& world) {
    std::shared_ptr<const SceneryParts> parts = world.scenery ? world.scenery : MakeScenery(world);
    if (!parts)
        return;
    engine::Transform& root = scene.CreateObject("Scenery")->transform();
    for (const SceneryKind& kind : parts->kinds)
        Lay(root, kind);
}

}  // namespace railmoor
