/*
 * Turns a mesh kit into a scene object with one vertex-coloured renderer.
 */
#include "content/free_play/kit_object.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor {

engine::GameObject* KitObject(engine::Transform* parent, const std::string& name,
                              const parts::MeshKit& kit, bool castShadows, float smoothness) {
    // The test comes before the object is made, so an empty kit leaves nothing in the scene.
    // Callers that use the result must allow for null.
    if (kit.empty())
        return nullptr;
    engine::GameObject* object = engine::CreateGameObject(name, parent);
    engine::Material material;
    material.useVertexColor = true;
    material.smoothness = smoothness;
    object->AddComponent<engine::MeshRenderer>(kit.Build(name), material)->castShadows =
        castShadows;
    return object;
}

}  // namespace railmoor
