// Component callbacks as objects wake, enable, disable and go, and the teardown of a scene.
#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

void Runtime::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_)
        return;
    // Set before Awake runs, so a nested call for the same component returns at once. Awake may
    // also disable or destroy the component, or get it enabled, hence the full check afterwards.
    c.awoken_ = true;
    detail::ComponentRegistry::StructureChanged();
    c.Awake();
    if (c.enabled_ && !c.enable_called_ && !c.destroyed_ && c.game_object_->activeInHierarchy())
        EnableCallback(c);
}

void Runtime::EnableCallback(Component& c) {
    c.enable_called_ = true;
    c.OnEnable();
}

void Runtime::DisableCallback(Component& c) {
    c.enable_called_ = false;
    c.OnDisable();
}

// Runs the closing callbacks at most once and marks the component; its memory is freed later by
// whoever erases it from its object or frees the object. OnDisable comes only if an OnEnable is
// still unmatched, and OnDestroy only if Awake was called.
void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroyed_)
        return;
    if (c.enable_called_)
        DisableCallback(c);
    if (c.awoken_)
        c.OnDestroy();
    c.destroyed_ = true;
    detail::ComponentRegistry::StructureChanged();
    scheduler_.Forget(&c);
}

void Runtime::QueueDestroy(GameObject& object) {
    if (object.pending_destroy_)
        return;
    // The whole subtree goes with the object, so lookups skip its children as well.
    std::vector<GameObject*> subtree{&object};
    // Walks by index because push_back may move the vector's storage while children are being
    // added.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->pending_destroy_ = true;
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    }
    // Only the top object is queued; DestroyObjectNow gathers the subtree again when its turn
    // comes.
    destroy_objects_.push_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    if (std::find(destroy_components_.begin(), destroy_components_.end(), &component) ==
        destroy_components_.end())
        destroy_components_.push_back(&component);
}

// Ends the components of the object and everything below it, cuts the top object from its parent
// and lets the scene free them all. Links inside the subtree stay as they are, since both ends go
// together.
void Runtime::DestroyObjectNow(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_)
            DestroyComponentNow(*c);
        if (physics_)
            physics_->Forget(*o);
        o->pending_destroy_ = true;
        o->removed_ = true;
    }
    if (Transform* parent = object.transform().parent())
        std::erase(parent->children_, &object.transform());
    object.transform_.parent_ = nullptr;
    object.transform_.RotationChanged();
    object.RefreshActiveInHierarchy();
    Scene& scene = object.scene();
    // Queued pointers into the subtree must go before the scene frees it. If a child was queued
    // and then its parent, the parent is taken first and the child's entry is dropped here, so
    // FlushDestroyed never reaches a freed object.
    std::erase_if(destroy_objects_, [&](GameObject* g) {
        return std::find(subtree.begin(), subtree.end(), g) != subtree.end();
    });
    std::erase_if(destroy_components_, [&](Component* c) {
        return std::find(subtree.begin(), subtree.end(), c->game_object_) != subtree.end();
    });
    scene.RemoveDestroyed();
}

void Runtime::FlushDestroyed() {
    while (!destroy_components_.empty()) {
        Component* c = destroy_components_.back();
        // Taken off the queue before its callbacks run, so whatever they queue is handled by these
        // same loops. A component queued during the object loop below waits for the next flush,
        // unless its object is destroyed first.
        destroy_components_.pop_back();
        DestroyComponentNow(*c);
        auto& list = c->game_object_->components_;
        std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    }
    while (!destroy_objects_.empty()) {
        GameObject* object = destroy_objects_.back();
        destroy_objects_.pop_back();
        DestroyObjectNow(*object);
    }
}

void Runtime::DisableAll(Scene& scene) {
    std::vector<GameObject*> objects = scene.RootObjects();
    for (size_t i = 0; i < objects.size(); ++i)
        for (Transform* child : objects[i]->transform().children())
            objects.push_back(&child->gameObject());
    for (GameObject* object : objects)
        for (const auto& c : object->components_)
            if (c->enable_called_ && !c->destroyed_)
                DisableCallback(*c);
}

void Runtime::TearDown(Scene& scene) {
    // Every component says goodbye (OnDisable, OnDestroy) before any object is freed, so one that
    // unsubscribes from another object's event at the end finds that object still there; and
    // every OnDisable comes before any OnDestroy, so no listener meets a partner half gone.
    DisableAll(scene);
    const std::vector<GameObject*> roots = scene.RootObjects();
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree{root};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->transform().children())
                subtree.push_back(&child->gameObject());
        for (GameObject* o : subtree)
            for (const auto& c : o->components_)
                DestroyComponentNow(*c);
    }
    // Components ended above are skipped by their destroyed_ flag, so for them this pass only has
    // to tell physics, unlink and free.
    for (GameObject* root : roots)
        DestroyObjectNow(*root);
}

}  // namespace engine
