/*
 * Lays out a vehicle's objects, then fits the finished body to its origin. The constructor creates
 * Body before AddChild can be called, which keeps it the pivot's first child. Parts are added
 * next, and Finish comes last because it needs the complete meshes.
 */
#include "content/parts/vehicle_parts.h"

#include "content/parts/wheel_spin.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "game/world/textures_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor::parts {

namespace {

engine::GameObject& Child(std::string name, engine::Transform& parent) {
    return *engine::CreateGameObject(std::move(name), &parent);
}

}  // namespace

VehicleParts::VehicleParts(engine::GameObject& vehicle, std::string meshKey)
    : BodyKits(std::move(meshKey)),
      root(vehicle),
      pivot(Child(names::kMeshPivot, vehicle.transform()).transform()),
      body(Child(names::kBody, pivot)),
      colliders(Child(names::kColliders, vehicle.transform())),
      wheels(*vehicle.AddComponent<WheelSpin>()) {
    colliders.SetActive(false);
}

engine::GameObject& VehicleParts::AddChild(std::string name, const engine::Vector3& position) {
    engine::GameObject& child = Child(std::move(name), pivot);
    child.transform().SetLocalPosition(position);
    return child;
}

void VehicleParts::Finish(float centreZ) {
    body_bounds_ = Attach(body).bounds;
    // Bounds centred at z = 1.5 with centreZ 0 move the pivot to -1.5, taking wheels and other
    // children along. The stored bounds stay in the pivot's frame.
    pivot.SetLocalPosition({0, 0, centreZ - body_bounds_.center.z});
    // Cabs and coaches show their lit insides at night.
    root.AddComponent<TexturesController>();
}

}  // namespace railmoor::parts
