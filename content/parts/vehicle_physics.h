#pragma once
// A vehicle's physical side. While the convoy runs, every vehicle is placed on the track path by
// code: its rigid body is kinematic and its collision box under "Colliders" is switched off. A
// derailment switches the box on and lets the body fall.
namespace engine {
class Rigidbody;
}

namespace railmoor::parts {

class VehicleParts;

// The kinematic rigid body on the vehicle's root and the box round its body in "Colliders".
// Call after VehicleParts::Finish, which knows the body's bounds.
engine::Rigidbody& AddVehicleBody(VehicleParts& vehicle, float massKg);

// A trigger box round the locomotive's body on its own object, tagged "Locomotive", that
// trackside volumes (tunnels, weather regions, mail posts) recognise while the convoy runs.
void AddLocomotiveTrigger(VehicleParts& vehicle);

}  // namespace railmoor::parts
