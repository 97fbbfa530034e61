#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject {
  public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool IsPendingDestroy() const { return pending_destroy_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed())
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed())
                found.push_back(t);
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
    // Lifecycle propagation when the object becomes active or inactive in the hierarchy.
    void Activate();
    void Deactivate();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool pending_destroy_ = false;
    bool removed_ = false;  // destroyed; the scene drops it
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

template <typename T>
std::vector<T*> FindObjectsOfType(bool include_inactive = false);
template <typename T>
T* FindObjectOfType(bool include_inactive = false) {
    auto found = FindObjectsOfType<T>(include_inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine

#include "engine/core/scene.h"

namespace engine {
template <typename T>
std::vector<T*> FindObjectsOfType(bool include_inactive) {
    std::vector<T*> found;
    for (Scene* scene : LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->IsPendingDestroy())
                continue;
            if (!include_inactive && !object->activeInHierarchy())
                continue;
            for (T* t : object->template GetComponents<T>())
                found.push_back(t);
        }
    }
    return found;
}
}  // namespace engine
