#include "content/parts/roof_gear.h"

#include <cmath>
#include <string>

#include "content/parts/body_kits.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor::parts {

using engine::Vector3;

namespace {

void Insulator(MeshKit& kit, const Vector3& base, float height) {
    kit.Cylinder(base, base + Vector3{0, height, 0}, 0.05f, palette::kInsulator, 8);
    for (int i = 1; i <= 3; ++i) {
        Vector3 ring = base + Vector3{0, height * static_cast<float>(i) / 4, 0};
        kit.Cylinder(ring, ring + Vector3{0, 0.025f, 0}, 0.09f, palette::kInsulator, 10);
    }
}

}  // namespace

void AddPantograph(VehicleParts& vehicle, float z, float roofY, float facing) {
    MeshKit& roof = vehicle.paint;
    float base_y = roofY + 0.25f;
    // The base frame on four insulators.
    for (float dx : {-0.5f, 0.5f})
        for (float dz : {-0.5f, 0.5f})
            Insulator(roof, {dx, roofY, z + dz}, 0.25f);
    roof.Box({0, base_y, z}, {1.2f, 0.08f, 1.2f}, palette::kFrameBlack);

    // The arm, built in the pantograph's own frame from the hinge on the base frame, the same
    // for every pantograph that stands as high and faces the same way.
    float reach = kContactWireHeight - 0.12f - base_y;
    std::string key = "Pantograph " + std::to_string(reach) + (facing > 0 ? " ahead" : " back");
    auto mesh = SharedMesh(key, [reach, facing](MeshKit& arm) {
        // The lower arm rises from the hinge towards `facing` to the knee; the upper arm leans
        // back over the hinge to the head.
        Vector3 hinge{0, 0, -facing * 0.6f};
        Vector3 knee{0, reach * 0.5f, facing * 0.9f};
        Vector3 head{0, reach, 0};
        for (float dx : {-0.35f, 0.35f})
            arm.Bar(hinge + Vector3{dx, 0, 0}, knee + Vector3{dx * 0.2f, 0, 0}, 0.06f,
                    palette::kRoofGrey);
        arm.Bar(knee, head, 0.05f, palette::kRoofGrey);
        arm.Bar(hinge + Vector3{0, 0.1f, 0.15f * facing}, knee + Vector3{0, -0.1f, 0}, 0.025f,
                palette::kRoofGrey);
        arm.Cylinder(hinge + Vector3{-0.45f, 0, 0}, hinge + Vector3{0.45f, 0, 0}, 0.06f,
                     palette::kFrameBlack, 10);
        // The head: a collector bow with horns curving down at both ends.
        arm.Box(head + Vector3{0, 0.06f, 0}, {1.5f, 0.05f, 0.12f}, palette::kCopper);
        for (float side : {-1.0f, 1.0f})
            arm.Bar(head + Vector3{side * 0.75f, 0.06f, 0}, head + Vector3{side * 0.95f, -0.12f, 0},
                    0.04f, palette::kRoofGrey);
        arm.Bar(head + Vector3{-0.3f, 0, 0}, head + Vector3{0.3f, 0, 0}, 0.05f, palette::kRoofGrey);
    });

    engine::GameObject& pantograph = vehicle.AddChild("Pantograph", {0, base_y + 0.05f, z});
    engine::Material material;
    material.useVertexColor = true;
    material.smoothness = 0.6f;
    pantograph.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

void AddRoofLine(VehicleParts& vehicle, float z0, float z1, float roofY) {
    MeshKit& kit = vehicle.paint;
    float x = 0.8f;
    for (float z = std::min(z0, z1); z <= std::max(z0, z1) + 0.01f; z += 2.5f)
        Insulator(kit, {x, roofY, z}, 0.2f);
    kit.Box({x, roofY + 0.22f, (z0 + z1) / 2}, {0.06f, 0.06f, std::abs(z1 - z0)}, palette::kCopper);
}

}  // namespace railmoor::parts
