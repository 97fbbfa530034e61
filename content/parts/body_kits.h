#pragma once
// The look of one object in three kits: painted surfaces, glass, glowing lamps. The meshes are
// built once per key and shared by every later object built under the same key, which then
// skips the geometry: each model, each station stage is built once per run.
#include <functional>
#include <memory>
#include <string>

#include "content/parts/mesh_kit.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace railmoor::parts {

class BodyKits {
  public:
    explicit BodyKits(std::string key);

    MeshKit paint, glass, lamps;

    // Puts the paint on `object`'s renderer and the glass and lamps on its children "Glass" and
    // "Lamps" (when there are any); returns the paint mesh.
    const engine::Mesh& Attach(engine::GameObject& object);

  private:
    std::string key_;
};

// One mesh built by `build` the first time `key` is asked for, shared after that: the small
// moving parts every vehicle of a model carries (wheelsets, rods, pantographs).
std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key,
                                         const std::function<void(MeshKit&)>& build);

}  // namespace railmoor::parts
