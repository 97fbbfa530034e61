#include "content/free_play/free_play_world.h"
#include "content/free_play/kit_object.h"
#include "content/stations/station_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/cameras/face_camera.h"
#include "game/world/spot_light_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

constexpr const char* kSpotlightTemplate = "Scenery/StationSpotlight";
constexpr float kMastHeight = 12;
// Each station's two masts stand this far either side of its middle, on the platform's back.
constexpr float kMastFromMiddle = 70;

// A floodlight mast; its "Lamp" is the light, the bulbs' glow and a halo turned to the camera.
void BuildSpotlight(engine::GameObject& root) {
    parts::MeshKit mast;
    const Color steel = Color::FromRgba8(96, 100, 106);
    mast.Cylinder({0, 0, 0}, {0, kMastHeight, 0}, 0.16f, steel, 10);
    mast.Box({0, kMastHeight + 0.1f, 0.15f}, {2.6f, 0.18f, 0.18f}, steel);
    for (float x : {-0.9f, 0.0f, 0.9f})
        mast.Box({x, kMastHeight + 0.25f, 0.35f}, {0.7f, 0.55f, 0.35f}, Quaternion::Euler(40, 0, 0),
                 Color::FromRgba8(40, 42, 46));
    KitObject(&root.transform(), "Mast", mast, true, 0.3f);

    engine::GameObject* lamp = engine::CreateGameObject(names::kLamp, &root.transform());
    lamp->transform().SetLocalPosition({0, kMastHeight + 0.2f, 0.6f});
    // Down onto the platform and the track in front of it.
    lamp->transform().SetLocalRotation(Quaternion::Euler(48, 0, 0));
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->color = {1, 0.9f, 0.72f, 1};
    light->intensity = 2.6f;
    light->range = 45;
    light->spotAngle = 80;

    engine::Material glow;
    glow.unlit = true;
    glow.color = {1, 0.93f, 0.78f, 1};
    glow.emission = {1, 0.9f, 0.7f, 1};
    engine::GameObject* bulbs = engine::CreateGameObject("Bulbs", &lamp->transform());
    bulbs->transform().SetLocalPosition({0, 0, 0.05f});
    bulbs->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box({2.3f, 0.08f, 0.45f}), glow)
        ->castShadows = false;

    engine::Material haze;
    haze.unlit = true;
    haze.blend = engine::BlendMode::Additive;
    haze.color = {0.55f, 0.48f, 0.36f, 1};
    engine::GameObject* halo = engine::CreateGameObject("Halo", &root.transform());
    halo->transform().SetLocalPosition({0, kMastHeight + 0.2f, 0.7f});
    halo->transform().SetParent(&lamp->transform(), true);
    halo->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Plane(4, 4), haze)->castShadows =
        false;
    // The plane lies flat: a quarter turn about its own x puts its face towards the camera.
    halo->AddComponent<FaceCamera>()->x = 90;
}

}  // namespace

SpotLightController* BuildStationSpotlights(engine::Scene& scene, const FreePlayWorld& world) {
    if (!engine::Templates::Exists(kSpotlightTemplate))
        engine::Templates::Register(kSpotlightTemplate, BuildSpotlight);
    engine::GameObject* root = scene.CreateObject("SpotLightController");
    auto* controller = root->AddComponent<SpotLightController>();
    controller->spotlightTemplate = kSpotlightTemplate;
    int index = 0;
    for (const RailwayStation& s : world.world.layout.stations) {
        const float middle = s.zoneStart + s.zoneLength / 2;
        const Vector3 centre = world.line.PointAt(middle);
        const Quaternion along = Quaternion::LookRotation(world.line.DirectionAt(middle));
        // Place 2k for convoys running against the path, 2k + 1 for those along it: each mast
        // stands at the end its convoys run towards.
        for (float end : {-1.0f, 1.0f}) {
            engine::GameObject* place =
                engine::CreateGameObject("SpotPoint" + std::to_string(index++), &root->transform());
            const Vector3 foot{stations::kPlatformBack - 0.6f, stations::kGroundY,
                               end * kMastFromMiddle};
            // Facing the track, across the platform.
            place->transform().SetPositionAndRotation(centre + along * foot,
                                                      along * Quaternion::Euler(0, -90, 0));
            place->AddComponent<CityPoints>();
        }
    }
    return controller;
}

}  // namespace railmoor
