/*
 * Keeps a table from resource path to builder and makes objects from it. Instantiate finds the
 * builder, creates the root, switches it off, places it, runs the builder and switches it on; the
 * overload without a pose goes through the same steps first. A path has to be registered before it
 * is instantiated.
 */
#include "engine/resources/templates.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::Templates {
namespace {

std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    // Created on first use, so registrations made during static initialisation elsewhere find it
    // ready.
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}

std::string LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Register(std::string resource_path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    Registry()[std::move(resource_path)] = std::move(builder);
}

bool Exists(std::string_view resource_path) {
    return Registry().contains(resource_path);
}

GameObject* Instantiate(std::string_view resource_path, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    auto it = Registry().find(resource_path);
    if (it == Registry().end()) {
        log::Error("Object template not found: " + std::string(resource_path));
        return nullptr;
    }
    GameObject* root = CreateGameObject(LastSegment(resource_path), parent);
    // Built while inactive so that nothing wakes before the whole instance exists.
    root->SetActive(false);
    root->transform().SetPositionAndRotation(position, rotation);
    it->second(*root);
    root->SetActive(true);
    return root;
}

GameObject* Instantiate(std::string_view resource_path, Transform* parent) {
    GameObject* root = Instantiate(resource_path, Vector3::zero, Quaternion::identity, parent);
    // Under a parent the instance ends at the parent's own origin, turned as the parent is.
    if (root && parent) {
        root->transform().SetLocalPosition(Vector3::zero);
        root->transform().SetLocalRotation(Quaternion::identity);
    }
    return root;
}

}  // namespace engine::Templates
