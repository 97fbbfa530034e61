#pragma once
// The wagon and tender car templates: the wagon root with "MeshPivot/Body", its wheels, its
// inactive "Colliders" and a kinematic rigid body; the convoy assembly adds the TrainJoint.
namespace engine {
class GameObject;
}

namespace railmoor::vehicles {

struct WagonDesign;

void BuildWagon(engine::GameObject& root, const WagonDesign& design);
void RegisterWagonTemplates();

}  // namespace railmoor::vehicles
