#pragma once
// A scene object that draws what a mesh kit gathered, in its vertex colours.
#include <string>

#include "content/parts/mesh_kit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

// Null when the kit is empty.
engine::GameObject* KitObject(engine::Transform* parent, const std::string& name,
                              const parts::MeshKit& kit, bool castShadows = true,
                              float smoothness = 0.15f);

}  // namespace railmoor
