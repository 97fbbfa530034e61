#pragma once
// What the parts of one vehicle are added to while its template is built: the object layout the
// game looks up ("MeshPivot" whose first child "Body" carries the body renderer, an inactive
// "Colliders" child), the kits of the body's renderers, and the wheel spinner.
//
//   vehicle root            WheelSpin
//     MeshPivot
//       Body                MeshRenderer (paint and metal, vertex coloured)
//         Glass             MeshRenderer (windows, glossy)
//         Lamps             MeshRenderer (lamp lenses, glowing)
//       Wheelset, Pantograph, Headlight, Smoke ...   moving or lit parts
//     Colliders             inactive until a derailment
#include <string>

#include "content/parts/body_kits.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {
class WheelSpin;
}

namespace railmoor::parts {

// The body kits (paint, glass, lamps) are shared per mesh key: one model is built once per run.
class VehicleParts : public BodyKits {
  public:
    VehicleParts(engine::GameObject& root, std::string meshKey);
    VehicleParts(const VehicleParts&) = delete;
    VehicleParts& operator=(const VehicleParts&) = delete;

    engine::GameObject& root;
    engine::Transform& pivot;
    engine::GameObject& body;
    engine::GameObject& colliders;
    WheelSpin& wheels;

    // An empty child of the pivot at a local position: the anchor of a moving or lit part.
    engine::GameObject& AddChild(std::string name, const engine::Vector3& localPosition);
    // Hands the meshes to the body's renderers (from the kits, or shared ones built earlier) and
    // moves the pivot along z so that the body's bounds are centred `centreZ` ahead of the
    // vehicle's origin, the point that runs on the track path. The convoy assembly spaces
    // vehicles by their bodies' half-lengths from those origins.
    void Finish(float centreZ = 0);
    // The body's bounds in the pivot's frame; valid after Finish.
    const engine::Bounds& bodyBounds() const { return body_bounds_; }

  private:
    engine::Bounds body_bounds_;
};

}  // namespace railmoor::parts
