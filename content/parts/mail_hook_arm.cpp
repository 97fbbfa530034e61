/*
 * Adds the mail arm to a vehicle in two parts: a fixed bracket in the vehicle's paint, and a child
 * object with its own mesh that can turn about the hinge.
 */
#include "content/parts/mail_hook_arm.h"

#include "content/parts/body_kits.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/scene_names.h"

namespace railmoor::parts {

using engine::Vector3;

engine::Transform& AddMailHookArm(VehicleParts& vehicle, const Vector3& hinge) {
    vehicle.paint.Box(hinge + Vector3{0.06f, 0, 0}, {0.12f, 0.3f, 0.2f}, palette::kFrameBlack);
    // Built along the arm's own +z, from the hinge out to the catcher.
    auto mesh = SharedMesh(names::kMailHookArm, [](MeshKit& arm) {
        // The hinge is the mesh's origin, so rotating the object swings the arm about that point.
        arm.Cylinder({0, 0, 0}, {0, 0, 0.95f}, 0.03f, palette::kFrameBlack, 8);
        arm.Box({0, 0.09f, 0.95f}, {0.045f, 0.22f, 0.045f}, palette::kFrameBlack);
        arm.Box({0, 0.19f, 0.88f}, {0.045f, 0.04f, 0.18f}, palette::kFrameBlack);
    });
    engine::GameObject& object = vehicle.AddChild(names::kMailHookArm, hinge);
    // The arm starts folded; changing only the first angle swings it out.
    object.transform().SetLocalRotation(engine::Quaternion::Euler(kMailHookFolded, -90, 0));
    engine::Material material;
    // The colours given to the kit are stored in the vertices and would not show without this.
    material.useVertexColor = true;
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
    return object.transform();
}

}  // namespace railmoor::parts
