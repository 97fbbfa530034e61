/*
 * Gives a vehicle its rigid body and collision shapes, sized from the bounds that Finish stored.
 * Both functions convert those bounds to the root's frame through RootBounds, so they must run
 * after the pivot has its final position.
 */
#include "content/parts/vehicle_physics.h"

#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "toolkit/scene_names.h"

namespace railmoor::parts {

namespace {

// The body's bounds in the vehicle root's frame (the pivot only moves along z).
engine::Bounds RootBounds(const VehicleParts& vehicle) {
    engine::Bounds b = vehicle.bodyBounds();
    // Undoes the shift made by Finish: a centre at 1.5 and a pivot at -1.5 give 0.
    b.center += vehicle.pivot.localPosition();
    return b;
}

}  // namespace

engine::Rigidbody& AddVehicleBody(VehicleParts& vehicle, float massKg) {
    auto* body = vehicle.root.AddComponent<engine::Rigidbody>();
    body->SetMass(massKg);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    engine::Bounds b = RootBounds(vehicle);
    engine::GameObject& box = *engine::CreateGameObject("BodyBox", &vehicle.colliders.transform());
    auto* collider = box.AddComponent<engine::BoxCollider>();
    // Root coordinates fit here because neither Colliders nor BodyBox is moved from the root's
    // origin.
    collider->center = b.center;
    collider->size = b.size();
    return *body;
}

void AddLocomotiveTrigger(VehicleParts& vehicle) {
    vehicle.root.SetTag(names::kLocomotiveTag);
    engine::Bounds b = RootBounds(vehicle);
    // The trigger sits on the root because the Colliders object is inactive while the convoy runs.
    auto* trigger = vehicle.root.AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = b.center;
    trigger->size = b.size();
}

}  // namespace railmoor::parts
