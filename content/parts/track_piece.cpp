/*
 * Assembles a straight track under one object: ballast and two rails extruded along a common line,
 * and sleepers drawn as instances of one box. Heights are local, with 0 at the rail top, and the
 * layers are fitted to one another, so moving one means adjusting its neighbours.
 */
#include "content/parts/track_piece.h"

#include <memory>
#include <vector>

#include "content/parts/running_gear.h"
#include "engine/core/game_object.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor::parts {

using engine::Vector2;
using engine::Vector3;

namespace {

engine::Material Surface(const engine::Color& color, float smoothness) {
    engine::Material m;
    m.color = color;
    m.smoothness = smoothness;
    return m;
}

void Piece(engine::Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
           const engine::Material& material) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

}  // namespace

engine::GameObject& AddStraightTrack(engine::Transform* parent, const Vector3& start,
                                     float length) {
    engine::GameObject& track = *engine::CreateGameObject("Track", parent);
    track.transform().SetLocalPosition(start);
    // The line starts at the local origin because the track's transform already carries the start
    // position.
    const std::vector<Vector3> line{{0, 0, 0}, {0, 0, length}};
    float ground = -kRailTopOverGround;
    // Profiles run counter-clockwise seen along the line.
    const std::vector<Vector2> ballast{
        {2.3f, ground}, {1.5f, -0.32f}, {-1.5f, -0.32f}, {-2.3f, ground}};
    Piece(track.transform(), "Ballast", engine::MeshBuilder::Extrude(ballast, line),
          Surface(engine::Color::FromRgba8(118, 112, 104), 0.05f));
    float half_gauge = kGauge / 2;
    for (float side : {-1.0f, 1.0f}) {
        // The head is 0.072 m wide, so shifting its centre by half of that puts the inner face
        // exactly on the gauge.
        float x = side * (half_gauge + 0.036f);
        // Head, web and foot of a flat-bottomed rail.
        const std::vector<Vector2> rail{
            {x + 0.075f, -0.17f}, {x + 0.075f, -0.155f}, {x + 0.009f, -0.14f},
            {x + 0.009f, -0.04f}, {x + 0.036f, -0.035f}, {x + 0.036f, 0},
            {x - 0.036f, 0},      {x - 0.036f, -0.035f}, {x - 0.009f, -0.04f},
            {x - 0.009f, -0.14f}, {x - 0.075f, -0.155f}, {x - 0.075f, -0.17f}};
        Piece(track.transform(), "Rail", engine::MeshBuilder::Extrude(rail, line),
              Surface(engine::Color::FromRgba8(120, 108, 96), 0.55f));
    }
    auto* sleepers = engine::CreateGameObject("Sleepers", &track.transform())
                         ->AddComponent<engine::InstancedMeshRenderer>();
    // At a centre height of -0.25 the sleepers span -0.33 to -0.17: 1 cm into the ballast, with
    // their tops touching the rail's foot.
    sleepers->mesh = engine::MeshBuilder::Box({2.6f, 0.16f, 0.26f});
    sleepers->material = Surface(engine::Color::FromRgba8(86, 70, 56), 0.1f);
    // Starting half a spacing in keeps the rhythm across joints when lengths are multiples of
    // 0.65: after 6.5 m the last sleeper is at 6.175 and the next piece's first at 6.825. A length
    // of 0.325 or less gets none.
    for (float z = kSleeperSpacing / 2; z < length; z += kSleeperSpacing)
        sleepers->matrices.push_back(engine::Matrix4x4::Translate({0, -0.25f, z}));
    // Comes after the loop, once the list of matrices is complete.
    sleepers->MarkModified();
    return track;
}

}  // namespace railmoor::parts
