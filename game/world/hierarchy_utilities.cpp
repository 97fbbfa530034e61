/*
 * Two components that alter a whole object subtree once, on waking: one moves it to a layer chosen
 * by name, the other disables its mesh renderers. Children added later are not touched.
 */
#include "game/world/hierarchy_utilities.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 7> kLayers{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"Ground", 10},
    {"Path", 11},
}};

// Depth first, and the starting object changes layer along with its descendants.
void SetLayerDeep(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children())
        SetLayerDeep(child->gameObject(), layer);
}

}  // namespace

// The match is exact, case included. An unknown name gives nullopt rather than 0, because 0 is a
// real layer, Default.
std::optional<int> LayerFromName(std::string_view name) {
    for (const auto& [layer_name, layer] : kLayers)
        if (layer_name == name)
            return layer;
    return std::nullopt;
}

void ChangeChildrenLayer::Awake() {
    std::optional<int> layer = LayerFromName(layerName);
    if (!layer) {
        engine::log::Warning("ChangeChildrenLayer on '" + gameObject().name() +
                             "': no layer named '" + layerName + "'");
        return;
    }
    SetLayerDeep(gameObject(), *layer);
}

void DisableChildrenMesh::Awake() {
    for (engine::MeshRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetEnabled(false);
}

}  // namespace railmoor
