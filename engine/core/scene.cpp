/*
 * Owns a scene's objects and keeps a name index beside the list, so lookups by name need not walk
 * every object. Objects come in through CreateObject or Adopt and leave through Release or
 * RemoveDestroyed, and each of these must update both the list and the index, because the index
 * holds plain pointers. Within a name, objects are sorted by `order_`, which decides the match
 * Find tries first.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Scene::Scene(std::string name, int build_index)
    : name_(std::move(name)), build_index_(build_index) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject* object = objects_.back().get();
    // Must be set before Index, which sorts by it.
    object->order_ = detail::ComponentRegistry::NextOrder();
    Index(*object);
    if (parent) {
        object->transform_.parent_ = parent;
        object->transform_.rotation_stale_ = true;
        parent->children_.push_back(&object->transform_);
        object->RefreshActiveInHierarchy();
    }
    return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform().parent())
            roots.push_back(object.get());
    return roots;
}

GameObject* Scene::Find(std::string_view name_or_path, bool include_inactive) const {
    size_t slash = name_or_path.find('/');
    // For "A/B/C" the index gives the objects named "A"; only roots among them count, and each
    // one's transform looks up "B/C". An inactive match doesn't end the search unless
    // include_inactive is set.
    const std::vector<GameObject*>* named =
        Named(slash == std::string_view::npos ? name_or_path : name_or_path.substr(0, slash));
    if (!named)
        return nullptr;
    if (slash != std::string_view::npos) {
        for (GameObject* object : *named) {
            if (object->transform().parent())
                continue;
            if (Transform* t = object->transform().Find(name_or_path.substr(slash + 1))) {
                if (include_inactive || t->gameObject().activeInHierarchy())
                    return &t->gameObject();
            }
        }
        return nullptr;
    }
    for (GameObject* object : *named) {
        if (object->IsPendingDestroy())
            continue;
        if (include_inactive || object->activeInHierarchy())
            return object;
    }
    return nullptr;
}

void Scene::Index(GameObject& object) {
    std::vector<GameObject*>& named = by_name_[object.name()];
    // Finds the first entry with a higher order: among 3, 7 and 9, an object of order 5 goes in
    // before 7.
    auto later =
        std::upper_bound(named.begin(), named.end(), object.order_,
                         [](uint64_t order, const GameObject* o) { return order < o->order_; });
    named.insert(later, &object);
}

// Takes the name the object was indexed under, which need not be its current one. Emptied lists
// are erased, so Named returns either null or a list with entries.
void Scene::Unindex(GameObject& object, const std::string& name) {
    auto it = by_name_.find(name);
    if (it == by_name_.end())
        return;
    std::erase(it->second, &object);
    if (it->second.empty())
        by_name_.erase(it);
}

const std::vector<GameObject*>* Scene::Named(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &it->second;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end())
        return nullptr;
    // Ownership passes to the caller, and the object keeps its address, so pointers to it stay
    // valid. An object this scene doesn't own gives null.
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    Unindex(*owned, owned->name());
    return owned;
}

void Scene::Adopt(GameObject& root) {
    if (&root.scene() == this)
        return;
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    // Parents come before their children here, so the fresh order numbers place the subtree in
    // that sequence. The number is given after Release and before Index, so the new scene's index
    // sorts by the new one.
    for (GameObject* object : subtree) {
        std::unique_ptr<GameObject> owned = object->scene_->Release(*object);
        object->scene_ = this;
        object->order_ = detail::ComponentRegistry::NextOrder();
        if (owned) {
            objects_.push_back(std::move(owned));
            Index(*object);
        }
    }
    detail::ComponentRegistry::StructureChanged();
}

void Scene::RemoveDestroyed() {
    // Index entries go first, while the objects and their names still exist; the erase below frees
    // them.
    for (const auto& object : objects_)
        if (object->removed_)
            Unindex(*object, object->name());
    std::erase_if(objects_, [](const auto& o) { return o->removed_; });
}

std::array<Scene*, 2> LoadedScenes() {
    return Runtime::Current().loadedScenes();
}

}  // namespace engine
