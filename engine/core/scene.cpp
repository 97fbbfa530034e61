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
    object->order_ = detail::ComponentRegistry::NextOrder();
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
    if (slash != std::string_view::npos) {
        std::string_view root_name = name_or_path.substr(0, slash);
        for (const auto& object : objects_) {
            if (object->transform().parent() || object->name() != root_name)
                continue;
            if (Transform* t = object->transform().Find(name_or_path.substr(slash + 1))) {
                if (include_inactive || t->gameObject().activeInHierarchy())
                    return &t->gameObject();
            }
        }
        return nullptr;
    }
    for (const auto& object : objects_) {
        if (object->name() != name_or_path || object->IsPendingDestroy())
            continue;
        if (include_inactive || object->activeInHierarchy())
            return object.get();
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(GameObject& root) {
    if (&root.scene() == this)
        return;
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    for (GameObject* object : subtree) {
        std::unique_ptr<GameObject> owned = object->scene_->Release(*object);
        object->scene_ = this;
        object->order_ = detail::ComponentRegistry::NextOrder();
        if (owned)
            objects_.push_back(std::move(owned));
    }
    detail::ComponentRegistry::StructureChanged();
}

void Scene::RemoveDestroyed() {
    std::erase_if(objects_, [](const auto& o) { return o->removed_; });
}

std::array<Scene*, 2> LoadedScenes() {
    return Runtime::Current().loadedScenes();
}

}  // namespace engine
