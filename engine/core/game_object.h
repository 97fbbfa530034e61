#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

namespace detail {
template <typename T>
bool IsA(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
}
// Which component types are a T, decided once per type for the whole run.
template <typename T>
TypeMatches& MatchesOf() {
    static TypeMatches matches(&IsA<T>);
    return matches;
}
// A component already known to be a T, as a T: no run-time cast unless T is reached only
// through a virtual base or sideways.
template <typename T>
T* As(Component* component) {
    if constexpr (requires(Component * c) { static_cast<T*>(c); })
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}
template <typename T>
bool Is(Component& component) {
    return !component.destroyed() && MatchesOf<T>().Includes(component);
}
}  // namespace detail

// The component as a T, or null; what dynamic_cast answers, but a component whose exact type is
// not a T costs a table look-up instead of a failed cast.
template <typename T>
T* ComponentCast(Component* component) {
    return detail::MatchesOf<T>().Includes(*component) ? detail::As<T>(component) : nullptr;
}

class GameObject {
  public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_self_; }
    // Kept up to date as objects are activated and reparented, so asking costs nothing.
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool IsPendingDestroy() const { return pending_destroy_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        component->ticks_ = TicksOf<T>();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (detail::Is<T>(*c))
                return detail::As<T>(c.get());
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (detail::Is<T>(*c))
                found.push_back(detail::As<T>(c.get()));
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        if (!include_inactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(include_inactive))
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, include_inactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method of this name on every component of this object that has one.
    // Returns false (and logs nothing) when none handles it.
    bool SendMessage(std::string_view method);

    // First active object with this name, or the object at path "A/B/C" (root name first), in the
    // loaded scenes.
    static GameObject* Find(std::string_view name_or_path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend class Transform;
    friend class detail::ComponentRegistry;
    // The callbacks T overrides, seen from here; one that cannot be seen (not public) counts.
    template <typename T>
    static constexpr uint8_t TicksOf() {
        uint8_t ticks = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
                      })
            ticks |= detail::kTicksUpdate;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
                      })
            ticks |= detail::kTicksLateUpdate;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
                      })
            ticks |= detail::kTicksFixedUpdate;
        return ticks;
    }
    void Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool include_inactive) const {
        if (!include_inactive && !activeInHierarchy())
            return;
        for (T* t : GetComponents<T>())
            found.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(found, include_inactive);
    }
    // Recomputes the cached hierarchy flag after its own flag or its parent changed, and passes a
    // change down to the children.
    void RefreshActiveInHierarchy();
    // Lifecycle propagation when the object becomes active or inactive in the hierarchy.
    void Activate();
    void Deactivate();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool pending_destroy_ = false;
    bool removed_ = false;  // destroyed; the scene drops it
    uint64_t order_ = 0;    // its place in its scene's creation order
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return game_object_->GetComponent<T>();
}

// Creates an object in the active scene, or under `parent` (in the parent's scene).
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
// Deferred to the end of the frame: OnDisable, OnDestroy, then removal with all children.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once; for tools and tests outside the frame loop.
void DestroyImmediate(GameObject* object);
// Moves a root object (and its children) into the scene that survives every scene load.
void DontDestroyOnLoad(GameObject* object);

// Lookups by type visit only the components of matching types (see component_registry.h). Results
// come in scene order: the active scene's objects, then the surviving scene's, each in creation
// order, and each object's components in the order they were added.
template <typename T>
std::vector<T*> FindObjectsOfType(bool include_inactive = false);
template <typename T>
T* FindObjectOfType(bool include_inactive = false);

}  // namespace engine

#include "engine/core/scene.h"

namespace engine {

template <typename T>
std::vector<T*> FindObjectsOfType(bool include_inactive) {
    static std::vector<Component*> scratch;
    detail::ComponentRegistry::CollectLoaded(detail::MatchesOf<T>().Buckets(), include_inactive,
                                             false, scratch);
    std::vector<T*> found;
    found.reserve(scratch.size());
    for (Component* c : scratch)
        found.push_back(detail::As<T>(c));
    scratch.clear();  // keeps its room, holds no pointer
    return found;
}

template <typename T>
T* FindObjectOfType(bool include_inactive) {
    static std::vector<Component*> scratch;
    detail::ComponentRegistry::CollectLoaded(detail::MatchesOf<T>().Buckets(), include_inactive,
                                             true, scratch);
    T* found = scratch.empty() ? nullptr : detail::As<T>(scratch.front());
    scratch.clear();
    return found;
}
}  // namespace engine
