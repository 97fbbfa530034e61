/*
 * Puts lamps on a vehicle, splitting each between two kits: the housing goes into the vehicle's
 * paint and the lens into its lamps. A headlight also gets a child object that carries the spot
 * light, a hidden halo and a LampGlow, while the vehicle's root gets a single LightFinder however
 * many headlights are added. Marker lamps are lenses and housings alone and cast no light.
 */
#include "content/parts/lamps.h"

#include <memory>

#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/lamp_glow.h"
#include "game/world/light_finder.h"
#include "toolkit/scene_names.h"

namespace railmoor::parts {

using engine::Vector2;
using engine::Vector3;

void AddLamp(VehicleParts& vehicle, const Vector3& position, float facing, float radius,
             const engine::Color& lens) {
    Vector3 axis{0, 0, facing};
    // The first number is the distance along the facing direction, the second the radius. The
    // front is left open for the glass, which starts 0.02 m inside the rim and bulges to 0.06 m.
    const Vector2 housing[] = {{-0.12f, 0},
                               {-0.12f, radius * 0.9f},
                               {0, radius * 1.2f},
                               {0.04f, radius * 1.2f},
                               {0.04f, radius}};
    vehicle.paint.Lathe(position, axis, housing, palette::kFrameBlack, 14);
    const Vector2 glass[] = {{0.02f, radius}, {0.05f, radius * 0.7f}, {0.06f, 0}};
    vehicle.lamps.Lathe(position, axis, glass, lens, 14);
}

namespace {

// Nested glowing shells round the lamp, faint each, bright where they overlap: a soft halo seen
// from any side. Hidden until the light is on.
void AddHalo(engine::GameObject& lamp, float radius) {
    engine::GameObject& halo = *engine::CreateGameObject(names::kHalo, &lamp.transform());
    engine::Material glow;
    glow.unlit = true;
    glow.blend = engine::BlendMode::Additive;
    // One sphere serves the shells of every halo; size comes from each shell's scale and
    // brightness from its own material.
    static const std::shared_ptr<engine::Mesh> shell = engine::MeshBuilder::Sphere(1, 12, 8);
    struct Layer {
        float scale, strength;
    };
    // For a radius of 0.17 the shells reach from about 0.22 to 0.75 m. The strengths fall
    // outwards, so the glow fades without a hard edge.
    for (Layer l : {Layer{1.3f, 0.45f}, Layer{2, 0.16f}, Layer{3, 0.08f}, Layer{4.4f, 0.05f}}) {
        engine::GameObject& layer = *engine::CreateGameObject("Shell", &halo.transform());
        layer.transform().SetLocalScale(Vector3::one * (radius * l.scale));
        glow.color = {1, 0.88f, 0.66f, l.strength};
        layer.AddComponent<engine::MeshRenderer>(shell, glow);
    }
    halo.SetActive(false);
}

}  // namespace

engine::Light& AddHeadlight(VehicleParts& vehicle, const Vector3& position, float radius) {
    AddLamp(vehicle, position, 1, radius, palette::kLampGlass);
    // Placed 0.1 m ahead so that the light starts in front of the glass, which ends at 0.06 m.
    engine::GameObject& lamp = vehicle.AddChild("Headlight", position + Vector3{0, 0, 0.1f});
    // A few degrees down so the beam lights the track ahead rather than the sky.
    lamp.transform().SetLocalRotation(engine::Quaternion::Euler(4, 0, 0));
    auto* light = lamp.AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->color = engine::Color{1.0f, 0.93f, 0.78f, 1};
    light->intensity = 2.5f;
    // From 3 m above the rail, the 4 degree tilt aims the beam's middle at the track about 43 m
    // ahead, well within this range.
    light->range = 90;
    light->spotAngle = 38;
    light->SetEnabled(false);
    AddHalo(lamp, radius);
    lamp.AddComponent<LampGlow>();
    // One per locomotive: it switches every headlight of it at dusk and dawn.
    if (!vehicle.root.GetComponent<LightFinder>())
        vehicle.root.AddComponent<LightFinder>();
    return *light;
}

void AddMarkerLamps(VehicleParts& vehicle, float y, float z, float facing, float spacing,
                    const engine::Color& lens) {
    for (float side : {-1.0f, 1.0f})
        AddLamp(vehicle, {side * spacing / 2, y, z}, facing, 0.09f, lens);
}

}  // namespace railmoor::parts
