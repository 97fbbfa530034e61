/*
 * Builds a complete outdoor scene from generated meshes, with no asset files named. The parts
 * never look each other up; they fit together because they place themselves through the same few
 * functions and constants: TrackX gives the line's course, HillHeight the ground, and kBallastTop
 * the base for sleepers, rails and locomotive. A change to one of these moves everything built on
 * it, while numbers written out in Station and Viewer stay as they are.
 */
#include "content/test_scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_presets.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain_renderer.h"

namespace railmoor {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Quaternion;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;
using engine::MeshBuilder::Box;

constexpr float kTrackLength = 1000;
constexpr float kBallastTop = 0.45f;
constexpr float kGauge = 1.435f;

// The line bends gently left and right as it runs along z.
float TrackX(float z) {
    // Swings at most 25 m to either side. The bend is weakest at z = 0, where the sine crosses
    // zero, which is why long straight pieces fit there.
    return 25 * std::sin(z / 180);
}
Vector3 TrackPoint(float z) {
    return {TrackX(z), 0, z};
}
Vector3 TrackForward(float z) {
    // The direction across 2 m of track centred on z, level because TrackPoint has no height. At z
    // = 0 it points about 8 degrees toward +x.
    return (TrackPoint(z + 1) - TrackPoint(z - 1)).Normalized();
}

// Terrain and trees both take their height from here, so the trees stand on the ground. The last
// term lifts the land by up to 30 m between 150 and 450 m from x = 0.
float HillHeight(float x, float z) {
    float hills = 18 * std::sin(x / 97) * std::cos(z / 131) + 9 * std::sin((x + z) / 53) +
                  30 * engine::Mathf::Clamp01((std::fabs(x) - 150) / 300);
    // Level ground along the line, rising into the hills away from it.
    float away = std::fabs(x - TrackX(z));
    // Flat within 25 m of the line and full height from 85 m on; at 55 m the hills stand at half
    // height. Track and station rely on this, as they are built up from y = 0.
    return hills * engine::Mathf::SmoothStep(0, 1, (away - 25) / 60);
}

Material Paint(const Color& color, float smoothness = 0.2f) {
    Material m;
    m.color = color;
    m.smoothness = smoothness;
    return m;
}

// Makes one object with a single mesh and returns it, so that the caller can go on to change it,
// as Track does for shadows and Station for the lamp's light.
GameObject* Place(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                  const Material& material, const Vector3& position,
                  const Quaternion& rotation = Quaternion::identity) {
    GameObject* object = scene.CreateObject(name);
    object->transform().SetPositionAndRotation(position, rotation);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
    return object;
}

void Atmosphere(Scene& scene) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // The settings are global, so they are reset first; otherwise values from an earlier scene,
    // its sun pointer among them, would carry over.
    settings = engine::RenderSettings{};
    settings.fog = true;
    settings.fogStartDistance = 120;
    settings.fogEndDistance = 1100;
    settings.fogColor = {0.7f, 0.77f, 0.84f, 1};
    settings.skyHorizonColor = {0.74f, 0.81f, 0.88f, 1};
    settings.skyTopColor = {0.25f, 0.45f, 0.8f, 1};
    settings.ambientLight = {0.42f, 0.46f, 0.54f, 1};

    GameObject* sun_object = scene.CreateObject("Sun");
    sun_object->transform().SetEulerAngles({38, -40, 0});
    auto* sun = sun_object->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->color = {1, 0.95f, 0.86f, 1};
    sun->intensity = 1.2f;
    sun->shadows = true;
    // Set last because the light has to exist before the settings can point to it.
    settings.sun = sun;
}

void Ground(Scene& scene) {
    // 257 samples make 256 cells of 8 m. The count is one more than the cells because both edges
    // carry a sample.
    constexpr int kSamples = 257;
    constexpr float kSize = 2048;
    std::vector<float> heights;
    heights.reserve(kSamples * kSamples);
    float cell = kSize / (kSamples - 1);
    // x runs fastest, so a sample's index is iz * kSamples + ix. Subtracting half the size turns
    // grid positions into world ones: ix = 128 gives 1024 - 1024 = 0.
    for (int iz = 0; iz < kSamples; ++iz)
        for (int ix = 0; ix < kSamples; ++ix)
            heights.push_back(HillHeight(static_cast<float>(ix) * cell - kSize / 2,
                                         static_cast<float>(iz) * cell - kSize / 2));
    GameObject* object = scene.CreateObject("Terrain");
    // The same half size shifts the object, so that sample 0 lies at the corner where its height
    // was worked out.
    object->transform().SetPosition({-kSize / 2, 0, -kSize / 2});
    object->AddComponent<engine::TerrainRenderer>()->SetHeights(kSamples, kSize,
                                                                std::move(heights));
}

void Track(Scene& scene) {
    std::vector<Vector3> path;
    // Steps of 4 m are exact in a float, so the path reaches both ends: 251 points from -500 to
    // 500.
    for (float z = -kTrackLength / 2; z <= kTrackLength / 2; z += 4)
        path.push_back(TrackPoint(z));
    // Cross-sections counter-clockwise, seen looking along the line.
    const std::vector<Vector2> ballast = {
        {2.4f, -0.05f}, {1.6f, kBallastTop}, {-1.6f, kBallastTop}, {-2.4f, -0.05f}};
    // The foot of the ballast lies 5 cm below the level ground, so no gap shows along its edges.
    Place(scene, "Ballast", engine::MeshBuilder::Extrude(ballast, path),
          Paint({0.46f, 0.43f, 0.4f, 1}), Vector3::zero)
        ->GetComponent<engine::MeshRenderer>()
        ->castShadows = false;
    // The rails begin at 0.57 m, the top of the sleepers: those are centred at 0.50 m and 0.14 m
    // thick. The rail top comes to 0.73 m.
    float rail_low = kBallastTop + 0.12f, rail_high = rail_low + 0.16f;
    for (float side : {-kGauge / 2, kGauge / 2}) {
        const std::vector<Vector2> rail = {{side + 0.035f, rail_low},
                                           {side + 0.035f, rail_high},
                                           {side - 0.035f, rail_high},
                                           {side - 0.035f, rail_low}};
        Place(scene, "Rail", engine::MeshBuilder::Extrude(rail, path),
              Paint({0.55f, 0.52f, 0.5f, 1}, 0.85f), Vector3::zero);
    }
    // One mesh drawn through a list of matrices, as a sleeper every 0.65 m comes to some 1500 of
    // them. Each one turns with the line.
    auto* sleepers = scene.CreateObject("Sleepers")->AddComponent<engine::InstancedMeshRenderer>();
    sleepers->mesh = Box({2.6f, 0.14f, 0.26f});
    sleepers->material = Paint({0.36f, 0.27f, 0.2f, 1});
    for (float z = -kTrackLength / 2; z <= kTrackLength / 2; z += 0.65f) {
        Vector3 at = TrackPoint(z) + Vector3{0, kBallastTop + 0.05f, 0};
        sleepers->matrices.push_back(
            engine::Matrix4x4::TRS(at, Quaternion::LookRotation(TrackForward(z)), Vector3::one));
    }
    // The matrices are written straight into the renderer's list, so it is told once they are
    // complete.
    sleepers->MarkModified();
}

// All of it shares the heading of the track at z = 0. The platform can be a straight box 110 m
// long because the line strays only about 0.12 m from that heading at its ends.
void Station(Scene& scene) {
    // The station stands beside the straight-ish stretch near z = 0, on the line's right.
    Quaternion along = Quaternion::LookRotation(TrackForward(0));
    Vector3 side = along * Vector3::right;
    Vector3 origin = TrackPoint(0);
    // Turns metres to the right of the line, up and ahead into a world position. The heights given
    // below are those of mesh centres: the platform, 0.9 m high, sits at 0.45.
    auto at = [&](float right, float up, float ahead) {
        return origin + side * right + Vector3{0, up, 0} + (along * Vector3::forward) * ahead;
    };
    Place(scene, "Platform", Box({5, 0.9f, 110}), Paint({0.62f, 0.6f, 0.56f, 1}),
          at(4.6f, 0.45f, 0), along);
    Place(scene, "StationHouse", Box({9, 5, 22}), Paint({0.72f, 0.55f, 0.42f, 1}), at(12, 2.5f, 8),
          along);
    Place(scene, "StationRoof", Box({10.5f, 0.6f, 24}), Paint({0.3f, 0.22f, 0.2f, 1}),
          at(12, 5.3f, 8), along);
    // Reaches from 5.4 to 7.8 m, its foot sunk into the roof that ends at 5.6. The smoke starts
    // just above it, at 7.9.
    Place(scene, "Chimney", engine::MeshBuilder::Cylinder(0.45f, 2.4f, 16),
          Paint({0.45f, 0.3f, 0.26f, 1}), at(14, 6.6f, 14));
    GameObject* smoke = scene.CreateObject("ChimneySmoke");
    smoke->transform().SetPosition(at(14, 7.9f, 14));
    engine::ApplyParticlePreset(*smoke->AddComponent<engine::ParticleSystem>(),
                                engine::ParticlePreset::Smoke);

    const Color crate_colors[] = {
        {0.62f, 0.45f, 0.25f, 1}, {0.3f, 0.45f, 0.6f, 1}, {0.6f, 0.2f, 0.16f, 1}};
    for (int i = 0; i < 6; ++i) {
        // Sizes repeat as 1.1, 1.3 and 1.5 m. Adding half the size to the platform's 0.9 m rests
        // each crate on its surface.
        float size = 1.1f + 0.2f * static_cast<float>(i % 3);
        Place(scene, "Crate", Box({size, size, size}), Paint(crate_colors[i % 3]),
              at(5 + static_cast<float>(i % 2) * 1.6f, 0.9f + size / 2,
                 -30 + 2.2f * static_cast<float>(i)),
              along * Quaternion::Euler(0, 12.0f * static_cast<float>(i), 0));
    }
    Place(scene, "OilTank", engine::MeshBuilder::Cylinder(4, 7, 32),
          Paint({0.78f, 0.78f, 0.76f, 1}, 0.6f), at(16, 3.5f, -28));
    // Its centre at 7.8 less half its height of 1.6 meets the tank's top at 7 m.
    Place(scene, "TankTop", engine::MeshBuilder::Cone(4.1f, 1.6f, 32),
          Paint({0.5f, 0.5f, 0.52f, 1}, 0.5f), at(16, 7.8f, -28));

    for (int i = 0; i < 4; ++i) {
        float ahead = -40 + 26 * static_cast<float>(i);
        Place(scene, "LampPost", engine::MeshBuilder::Cylinder(0.08f, 4, 8),
              Paint({0.15f, 0.15f, 0.16f, 1}), at(6.6f, 2.9f, ahead));
        // Emission makes the bulb itself look bright; the Light added to it is what reaches the
        // things around.
        Material glow = Paint({1, 0.9f, 0.7f, 1});
        glow.emission = {1, 0.85f, 0.55f, 1};
        GameObject* bulb = Place(scene, "Lamp", engine::MeshBuilder::Sphere(0.22f, 12, 8), glow,
                                 at(6.6f, 5, ahead));
        auto* light = bulb->AddComponent<engine::Light>();
        light->color = {1, 0.8f, 0.5f, 1};
        light->intensity = 1.5f;
        light->range = 9;
    }
}

void Locomotive(Scene& scene) {
    // A plain shunter waiting at the platform.
    float z = -12;
    Quaternion along = Quaternion::LookRotation(TrackForward(z));
    // Measured from the rail top: 0.45 + 0.28 is the 0.73 m that Track arrives at. Keep the two in
    // step, or the wheels float or sink.
    Vector3 base = TrackPoint(z) + Vector3{0, kBallastTop + 0.28f, 0};
    auto at = [&](float up, float ahead) {
        return base + Vector3{0, up, 0} + (along * Vector3::forward) * ahead;
    };
    Material red = Paint({0.62f, 0.12f, 0.1f, 1}, 0.55f);
    Place(scene, "LocoFrame", Box({2.8f, 0.5f, 14}), Paint({0.12f, 0.12f, 0.13f, 1}), at(0.9f, 0),
          along);
    Place(scene, "LocoHood", Box({2.2f, 2.2f, 9}), red, at(2.25f, -1.8f), along);
    Place(scene, "LocoCab", Box({2.8f, 3, 3.4f}), red, at(2.65f, 4.6f), along);
    Place(scene, "LocoCabRoof", Box({3, 0.25f, 3.8f}), Paint({0.2f, 0.2f, 0.22f, 1}),
          at(4.25f, 4.6f), along);
    // A cylinder stands upright by default, so the quarter turn about z lays it across the track.
    // A radius of 0.5 at height 0.5 touches the rail.
    for (float ahead : {-4.5f, -2.5f, 2.5f, 4.5f}) {
        Place(scene, "Wheelset", engine::MeshBuilder::Cylinder(0.5f, 2.3f, 20),
              Paint({0.18f, 0.18f, 0.18f, 1}, 0.6f), at(0.5f, ahead),
              along * Quaternion::Euler(0, 0, 90));
    }
}

void Trees(Scene& scene) {
    auto* trunks = scene.CreateObject("TreeTrunks")->AddComponent<engine::InstancedMeshRenderer>();
    trunks->mesh = engine::MeshBuilder::Cylinder(0.25f, 3, 8);
    trunks->material = Paint({0.35f, 0.25f, 0.17f, 1});
    auto* crowns = scene.CreateObject("TreeCrowns")->AddComponent<engine::InstancedMeshRenderer>();
    crowns->mesh = engine::MeshBuilder::Cone(2.2f, 7, 12);
    crowns->material = Paint({0.17f, 0.33f, 0.17f, 1});
    // A fixed scatter: the same trees every run.
    uint32_t seed = 12345;
    // A linear congruential generator that wraps at 32 bits. It keeps the upper 24 bits, which a
    // float holds exactly, so results run from 0 up to but not including 1.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 900; ++i) {
        float x = (next() - 0.5f) * 900, z = (next() - 0.5f) * 1000;
        // Keeps the line and platform clear. A rejected spot draws no scale and is not replaced,
        // so fewer than 900 trees may stand, and changing this distance reshuffles all that
        // follow.
        if (std::fabs(x - TrackX(z)) < 22)
            continue;
        float scale = 0.7f + 0.7f * next();
        float ground = HillHeight(x, z);
        Vector3 s{scale, scale, scale};
        // The centre heights grow with the scale, so the foot stays on the ground. At scale 1 the
        // trunk spans 0 to 3 m and the crown 2.5 to 9.5, hiding the trunk's top.
        trunks->matrices.push_back(
            engine::Matrix4x4::TRS({x, ground + 1.5f * scale, z}, Quaternion::identity, s));
        crowns->matrices.push_back(
            engine::Matrix4x4::TRS({x, ground + 6 * scale, z}, Quaternion::identity, s));
    }
    trunks->MarkModified();
    crowns->MarkModified();
}

void Viewer(Scene& scene) {
    GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    // Left of the line, looking across it to the station on the right.
    object->transform().SetPosition({-16, 7.5f, -46});
    object->transform().LookAt({6, 2, 0});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->nearClipPlane = 0.3f;
    // Lies beyond the fog's end at 1100, so distant ground fades before it is cut off.
    camera->farClipPlane = 1500;
}

}  // namespace

void BuildTestScene(Scene& scene) {
    Atmosphere(scene);
    Ground(scene);
    Track(scene);
    Station(scene);
    Locomotive(scene);
    Trees(scene);
    Viewer(scene);
}

void RegisterTestScene() {
    engine::SceneManager::Register(std::string(kTestSceneName), kTestSceneIndex, BuildTestScene);
}

}  // namespace railmoor
