#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "content/free_play/kit_object.h"
#include "content/parts/palette.h"
#include "content/parts/track_piece.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/cameras/tunel_trigger.h"

namespace railmoor {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float kGround = -parts::kRailTopOverGround;
// The tunnel bore: walls 3.4 m either side of the centre, the vault's springing 3 m up.
constexpr float kBoreHalfWidth = 3.4f;
constexpr float kSpringing = 3.0f;
constexpr Color kStone = Color::FromRgba8(132, 126, 116);
constexpr Color kStoneDark = Color::FromRgba8(96, 92, 86);
constexpr Color kGirder = Color::FromRgba8(70, 84, 98);

// Walked clockwise seen along the line, so that the strips face into the bore.
std::vector<Vector2> BoreProfile() {
    std::vector<Vector2> profile{{-kBoreHalfWidth, kGround - 0.2f}};
    for (int i = 0; i <= 12; ++i) {
        float a = std::numbers::pi_v<float> * (1 - static_cast<float>(i) / 12.0f);
        profile.push_back(
            {kBoreHalfWidth * std::cos(a), kSpringing + kBoreHalfWidth * std::sin(a)});
    }
    profile.push_back({kBoreHalfWidth, kGround - 0.2f});
    return profile;
}

// A stone face round the bore's mouth, at a point of the line facing along `forward`: wide and
// tall enough to hide where the hillside meets the line.
void Portal(parts::MeshKit& kit, const Vector3& at, const Vector3& forward) {
    constexpr float kHalfWidth = 12;
    constexpr float kTop = 13;
    kit.SetFrame(parts::At(at, Quaternion::LookRotation(forward)));
    float vault = kSpringing + kBoreHalfWidth;
    for (float side : {-1.0f, 1.0f})
        kit.Box({side * (kBoreHalfWidth + kHalfWidth) / 2, (kGround - 1 + kTop) / 2, 0},
                {kHalfWidth - kBoreHalfWidth, kTop - kGround + 1, 1.6f}, kStone);
    kit.Box({0, (vault + kTop) / 2, 0}, {2 * kBoreHalfWidth + 0.1f, kTop - vault, 1.6f}, kStone);
    // Voussoirs filling the corners above the vault, a coping along the top, and a darker band
    // of stones round the arch.
    for (float side : {-1.0f, 1.0f})
        kit.Box({side * (kBoreHalfWidth - 0.6f), vault - 0.4f, 0}, {1.8f, 1.6f, 1.6f}, kStone);
    kit.Box({0, kTop + 0.3f, 0}, {2 * kHalfWidth + 0.6f, 0.6f, 2.2f}, kStoneDark);
    kit.Box({0, vault + 0.5f, -0.05f}, {2 * kBoreHalfWidth + 2, 1, 1.8f}, kStoneDark);
    kit.SetFrame(engine::Matrix4x4::identity);
}

// One trigger box along the chord of the bore, wide enough to hold the line's bend: the view
// switches as the locomotive passes the portals.
void TunnelVolume(engine::GameObject& tunnel, const std::vector<Vector3>& line) {
    if (line.size() < 2)
        return;
    const Vector3 a = line.front(), b = line.back();
    const Vector3 along = (b - a).Normalized();
    float bend = 0;
    for (const Vector3& p : line) {
        Vector3 off = p - a - along * Vector3::Dot(p - a, along);
        off.y = 0;
        bend = std::max(bend, off.Magnitude());
    }
    engine::GameObject* volume = engine::CreateGameObject("TunnelTrigger", &tunnel.transform());
    volume->transform().SetPositionAndRotation((a + b) * 0.5f, Quaternion::LookRotation(along));
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = {0, kSpringing, 0};
    box->size = {2 * (kBoreHalfWidth + bend), 2 * kSpringing + kBoreHalfWidth,
                 Vector3::Distance(a, b)};
    volume->AddComponent<TunelTrigger>();
}

}  // namespace

void BuildTunnels(engine::Scene& scene, const FreePlayWorld& world) {
    // Unlit and nearly black: no daylight reaches in.
    engine::Material bore;
    bore.color = Color::FromRgba8(22, 21, 20);
    bore.unlit = true;
    // The hillside slopes down to the rails a few metres before the span starts; the portals
    // stand there.
    constexpr float kApproach = 5;
    for (const RailwaySpan& span : world.world.layout.tunnels) {
        engine::GameObject* tunnel = scene.CreateObject("Tunnel");
        std::vector<Vector3> line =
            world.line.Stretch(span.startDistance - kApproach, span.length + 2 * kApproach, 3);
        engine::CreateGameObject("Bore", &tunnel->transform())
            ->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Extrude(BoreProfile(), line),
                                                 bore)
            ->castShadows = false;
        parts::MeshKit kit;
        Portal(kit, line.front(), world.line.DirectionAt(span.startDistance - kApproach));
        Portal(kit, line.back(),
               world.line.DirectionAt(span.startDistance + span.length + kApproach));
        KitObject(&tunnel->transform(), "Portals", kit);
        TunnelVolume(*tunnel, world.line.Stretch(span.startDistance, span.length, 3));
    }
}

void BuildBridges(engine::Scene& scene, const FreePlayWorld& world) {
    constexpr float kPierSpacing = 24;
    const RailwayTerrain& terrain = world.world.terrain;
    for (const RailwaySpan& span : world.world.layout.bridges) {
        engine::GameObject* bridge = scene.CreateObject("Bridge");
        parts::MeshKit kit;
        // Deck, girders and parapets follow the line piece by piece.
        int pieces = std::max(1, static_cast<int>(std::ceil(span.length / 4)));
        for (int i = 0; i < pieces; ++i) {
            float d0 = span.startDistance +
                       span.length * static_cast<float>(i) / static_cast<float>(pieces);
            float d1 = span.startDistance +
                       span.length * static_cast<float>(i + 1) / static_cast<float>(pieces);
            Vector3 a = world.line.PointAt(d0), b = world.line.PointAt(d1);
            Vector3 mid = (a + b) * 0.5f;
            float len = Vector3::Distance(a, b) + 0.05f;
            kit.SetFrame(parts::At(mid, Quaternion::LookRotation((b - a).Normalized())));
            kit.Box({0, kGround - 0.5f, 0}, {6.4f, 1, len}, parts::palette::kConcrete);
            for (float side : {-1.0f, 1.0f}) {
                kit.Box({side * 3.3f, kGround - 1.2f, 0}, {0.4f, 2.4f, len}, kGirder);
                kit.Box({side * 3.1f, 0.6f, 0}, {0.12f, 0.12f, len}, kGirder);
                kit.Box({side * 3.1f, 0.2f, 0}, {0.08f, 0.8f, 0.08f}, kGirder);
            }
        }
        kit.SetFrame(engine::Matrix4x4::identity);
        // Piers down to the valley floor, and abutments at both ends.
        for (float d = 0; d <= span.length + 0.1f; d += kPierSpacing) {
            Vector3 at = world.line.PointAt(span.startDistance + d);
            Vector3 forward = world.line.DirectionAt(span.startDistance + d);
            float top = at.y + kGround - 2.2f;
            float bottom = terrain.HeightAt(at.x, at.z) - 3;
            if (top - bottom < 0.5f)
                continue;
            bool end = d < 0.1f || d > span.length - kPierSpacing;
            kit.SetFrame(
                parts::At({at.x, (top + bottom) / 2, at.z}, Quaternion::LookRotation(forward)));
            kit.Box({}, {end ? 7.5f : 4.2f, top - bottom, end ? 4.0f : 2.4f}, kStone);
            kit.Box({0, (top - bottom) / 2 - 0.3f, 0}, {end ? 8.0f : 5.0f, 0.6f, end ? 4.4f : 3.0f},
                    kStoneDark);
        }
        kit.SetFrame(engine::Matrix4x4::identity);
        KitObject(&bridge->transform(), "Structure", kit);
    }
}

}  // namespace railmoor
