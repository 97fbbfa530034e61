/*
 * Lays the visible railway along a TrackLine. Ballast and rails are cross-sections extruded along
 * sampled points, cut into equal pieces, while all sleepers share one instanced mesh with a matrix
 * for each. The three extrusions of a piece use the same points, which keeps bed and rails aligned
 * through curves.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "content/parts/running_gear.h"
#include "content/parts/track_piece.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor {
namespace {

using engine::Vector2;
using engine::Vector3;

// The line is laid in pieces of this length so that pieces out of view are not drawn.
constexpr float kPieceLength = 240;
// The widest spacing between sampled cross-sections: Stretch rounds its step count up, so the real
// spacing is this or slightly less.
constexpr float kProfileStep = 3;

engine::Material Surface(const engine::Color& color, float smoothness) {
    engine::Material m;
    m.color = color;
    m.smoothness = smoothness;
    return m;
}

// Cross-sections as the straight track piece has them, counter-clockwise along the line, with
// the rail top at 0.
const std::vector<Vector2>& Ballast() {
    // A flat top 3 wide lies 0.32 under the rail top, and the sides slope out to 5.2 wide at the
    // foot.
    static const std::vector<Vector2> profile{{2.6f, -parts::kRailTopOverGround - 0.1f},
                                              {1.5f, -0.32f},
                                              {-1.5f, -0.32f},
                                              {-2.6f, -parts::kRailTopOverGround - 0.1f}};
    return profile;
}

// Side is -1 or 1. The head is 0.072 wide and its centre is shifted out by half of that, so its
// inner face lies exactly at half the gauge on either side.
std::vector<Vector2> Rail(float side) {
    float x = side * (parts::kGauge / 2 + 0.036f);
    return {{x + 0.075f, -0.17f}, {x + 0.075f, -0.155f}, {x + 0.02f, -0.14f},
            {x + 0.02f, -0.035f}, {x + 0.036f, -0.03f},  {x + 0.036f, 0},
            {x - 0.036f, 0},      {x - 0.036f, -0.03f},  {x - 0.02f, -0.035f},
            {x - 0.02f, -0.14f},  {x - 0.075f, -0.155f}, {x - 0.075f, -0.17f}};
}

void Piece(engine::Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
           const engine::Material& material, bool shadows) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), material)->castShadows = shadows;
}

// From this far on (times the quality level's detail factor) a sleeper's sides are under a
// pixel high: its top face alone looks the same, at a sixth of the triangles.
constexpr float kDistantSleepers = 120;

// Raises a flat plane by half the sleeper's height, 0.08 here, to coincide with the top of the box
// it replaces. The bounds must be recomputed because the positions were edited directly.
std::shared_ptr<engine::Mesh> SleeperTop(const Vector3& size) {
    auto top = engine::MeshBuilder::Plane(size.x, size.z);
    for (Vector3& p : top->positions)
        p.y += size.y / 2;
    top->RecalculateBounds();
    return top;
}

}  // namespace

void BuildTrackBed(engine::Scene& scene, const TrackLine& line) {
    if (line.empty())
        return;
    engine::GameObject* railway = scene.CreateObject("Railway");
    const engine::Material ballast = Surface(engine::Color::FromRgba8(118, 112, 104), 0.05f);
    const engine::Material steel = Surface(engine::Color::FromRgba8(120, 108, 96), 0.55f);
    // Rounding up and then dividing evenly avoids a short last piece: a line of 1000 gives 5
    // pieces of 200, not four of 240 and a stub of 40.
    int pieces = std::max(1, static_cast<int>(std::ceil(line.length() / kPieceLength)));
    float piece_length = line.length() / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        // Stretch includes both ends, so a piece ends on the point where the next begins, and the
        // last one closes onto the first.
        std::vector<Vector3> points =
            line.Stretch(static_cast<float>(i) * piece_length, piece_length, kProfileStep);
        engine::GameObject* piece = engine::CreateGameObject("TrackPiece", &railway->transform());
        Piece(piece->transform(), "Ballast", engine::MeshBuilder::Extrude(Ballast(), points),
              ballast, false);
        for (float side : {-1.0f, 1.0f})
            Piece(piece->transform(), "Rail", engine::MeshBuilder::Extrude(Rail(side), points),
                  steel, true);
    }
    auto* sleepers = engine::CreateGameObject("Sleepers", &railway->transform())
                         ->AddComponent<engine::InstancedMeshRenderer>();
    const Vector3 sleeper{2.6f, 0.16f, 0.26f};
    sleepers->mesh = engine::MeshBuilder::Box(sleeper);
    sleepers->farLevels.push_back({SleeperTop(sleeper), kDistantSleepers});
    sleepers->material = Surface(engine::Color::FromRgba8(86, 70, 56), 0.1f);
    sleepers->castShadows = false;
    // Spacing is counted from the start of the line, so the gap that closes the loop is whatever
    // length remains.
    for (float d = 0; d < line.length(); d += parts::kSleeperSpacing) {
        // Centred 0.25 down and 0.16 high, a sleeper spans -0.33 to -0.17: it sinks 0.01 into the
        // ballast top and meets the rail foot.
        Vector3 at = line.PointAt(d) + Vector3{0, -0.25f, 0};
        sleepers->matrices.push_back(engine::Matrix4x4::TRS(
            at, engine::Quaternion::LookRotation(line.DirectionAt(d)), Vector3::one));
    }
    sleepers->MarkModified();
}

}  // namespace railmoor
