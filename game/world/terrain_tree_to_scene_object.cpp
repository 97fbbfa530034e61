/*
 * Places template objects where trees are painted on the listed terrains. Convert scales each
 * tree's position to the scene, casts a ray down for the ground's height and name, and lets
 * TemplateFor turn that name into an index into the templates. Listed names without a terrain are
 * warned about and skipped.
 */
#include "game/world/terrain_tree_to_scene_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/terrain_renderer.h"
#include "engine/resources/templates.h"

namespace railmoor {

// The words are tried in order, so a name holding both Desert and Forest counts as desert. A
// random draw then picks one of the pair's two templates: Forest gives 2 or 3. Ground that matches
// none takes template 0 without a draw.
int TerrainTreeToSceneObject::TemplateFor(const std::string& ground) {
    int pair = ground.find("Desert") != std::string::npos     ? 0
               : ground.find("Forest") != std::string::npos   ? 1
               : ground.find("Mountain") != std::string::npos ? 2
                                                              : -1;
    if (pair < 0)
        return 0;
    return 2 * pair + std::uniform_int_distribution<int>(0, 1)(random_);
}

int TerrainTreeToSceneObject::Convert() {
    // Reseeding on each call makes the choices repeat for the same seed and scene.
    random_.seed(seed);
    engine::GameObject* parent_object =
        treesParent.empty() ? nullptr : engine::GameObject::Find(treesParent);
    engine::Transform* parent = parent_object ? &parent_object->transform() : nullptr;
    int made = 0;
    for (const std::string& name : listOfTerrains) {
        engine::GameObject* tile = engine::GameObject::Find(name);
        auto* terrain = tile ? tile->GetComponent<engine::TerrainRenderer>() : nullptr;
        if (!terrain) {
            engine::log::Warning("TerrainTreeToSceneObject: no terrain named '" + name + "'");
            continue;
        }
        engine::Vector3 origin = terrain->transform().position();
        for (const engine::Vector3& tree : terrain->treeInstances) {
            // Tree coordinates are fractions of the tile: x = 0.5 on a tile of size 200 lies 100
            // from its origin.
            engine::Vector3 at =
                origin + engine::Vector3{terrain->size() * tree.x, terrain->heightScale * tree.y,
                                         terrain->size() * tree.z};
            engine::RaycastHit hit;
            int kind = 0;
            // A tree over nothing stays at its painted height rather than floating high up.
            if (engine::Physics::Raycast(at + engine::Vector3{0, kRayHeight, 0},
                                         engine::Vector3::down, engine::Mathf::Infinity,
                                         engine::LayerMask::kAllLayers, hit)) {
                kind = TemplateFor(hit.collider->gameObject().name());
                at.y = hit.point.y;
            }
            // Also raises trees with no ground below them, which keep template 0.
            at.y += static_cast<float>(offsetY);
            engine::GameObject* object = engine::Templates::Instantiate(
                trees[static_cast<size_t>(kind)], at, engine::Quaternion::identity, parent);
            if (object)
                ++made;
        }
    }
    return made;
}

}  // namespace railmoor
