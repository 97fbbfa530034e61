/*
 * Turns changes to a scene object into cached flags, lifecycle callbacks and index updates.
 * SetActive first refreshes the cached hierarchy flag down the subtree, then walks the same
 * subtree so that Runtime runs the enable or disable callbacks; both walks do nothing while the
 * scene is not live. Attach wakes a new component at once on an active object in a live scene, and
 * otherwise leaves it for a later Activate. Lookups go through the loaded scenes in order, and
 * destruction is handed to Runtime.
 */
#include "engine/core/game_object.h"

#include "engine/core/component_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

// The result is the object's own flag and the parent's cached flag, so a parent must be refreshed
// before its children. An unchanged result ends the descent, because the children's input has not
// changed either: a child switched off itself stays false when its parent is switched on, and its
// subtree is not visited.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool active = active_self_ && (!parent || parent->gameObject().active_in_hierarchy_);
    if (active == active_in_hierarchy_)
        return;
    active_in_hierarchy_ = active;
    for (Transform* child : transform_.children())
        child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == active_self_)
        return;
    // Callbacks depend on the hierarchy state, not the own flag. Switching on a child of an
    // inactive parent changes active_self_ but leaves was and now both false, so nothing is
    // called.
    bool was = activeInHierarchy();
    active_self_ = active;
    // The whole subtree's flags must be settled before the callbacks start, since Activate and
    // user code read them.
    RefreshActiveInHierarchy();
    detail::ComponentRegistry::StructureChanged();
    bool now = activeInHierarchy();
    if (was != now)
        now ? Activate() : Deactivate();
}

void GameObject::Activate() {
    // The own flag is tested again for the recursion, which also reaches children that are
    // switched off themselves.
    if (!scene_->live() || !active_self_)
        return;
    Runtime& runtime = Runtime::Current();
    // Components added by an Awake are woken by Attach itself; the index walk tolerates growth.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_)
            continue;
        if (!c.awoken_) {
            runtime.Awaken(c);
        } else if (c.enabled_ && !c.enable_called_) {
            runtime.EnableCallback(c);
        }
        // A callback may have deactivated this object or a parent, so the remaining components and
        // children must not be enabled.
        if (!activeInHierarchy())
            return;
    }
    // Iterates over a copy because callbacks may add or reparent children.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children)
        child->gameObject().Activate();
}

void GameObject::Deactivate() {
    if (!scene_->live())
        return;
    Runtime& runtime = Runtime::Current();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Pairs the callbacks: a component whose enable callback has not run gets no disable
        // callback, but its scheduled work is stopped all the same.
        if (c.enable_called_)
            runtime.DisableCallback(c);
        runtime.scheduler().StopAll(&c);
    }
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children)
        child->gameObject().Deactivate();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.game_object_ = this;
    c.order_ = detail::ComponentRegistry::NextOrder();
    detail::ComponentRegistry::Add(c);
    // Ownership is stored before waking, so an Awake that looks up components here finds the new
    // one. Moving the pointer leaves the component in place, and c stays valid.
    components_.push_back(std::move(component));
    if (scene_->live() && activeInHierarchy())
        Runtime::Current().Awaken(c);
}

bool GameObject::SendMessage(std::string_view method) {
    bool handled = false;
    // Goes on after the first handler, and walks by index because a called method may add
    // components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyed_ && c.CallMethod(method))
            handled = true;
    }
    return handled;
}

void GameObject::SetName(std::string name) {
    if (name == name_)
        return;
    // The index entry is filed under the old name, so it is removed before name_ is overwritten.
    scene_->Unindex(*this, name_);
    name_ = std::move(name);
    scene_->Index(*this);
}

GameObject* GameObject::Find(std::string_view name_or_path) {
    for (Scene* scene : LoadedScenes()) {
        if (GameObject* found = scene->Find(name_or_path))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : LoadedScenes())
        for (const auto& object : scene->objects())
            if (object->tag_ == tag && object->activeInHierarchy())
                return object.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : LoadedScenes())
        for (const auto& object : scene->objects())
            if (object->tag_ == tag && object->activeInHierarchy())
                found.push_back(object.get());
    return found;
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::Current().sceneForNewObjects();
    return scene.CreateObject(std::move(name), parent);
}

void Destroy(GameObject* object) {
    if (object)
        Runtime::Current().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component)
        Runtime::Current().QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object)
        Runtime::Current().DestroyObjectNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // The root is moved, so passing a child carries its whole tree along, parents and siblings
    // included.
    GameObject& root = object->transform().root().gameObject();
    Runtime::Current().persistentScene().Adopt(root);
}

}  // namespace engine
