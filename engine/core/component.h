#pragma once
// Base of every behaviour attached to a scene object. The runtime calls, in this order:
// Awake (when the object is first active), OnEnable, Start (before its first tick, after every
// Awake of the same load), then FixedUpdate per physics step, Update per frame, LateUpdate after
// all Updates; OnDisable and OnDestroy on the way out. Disabled components and inactive objects get
// no ticks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

namespace detail {
class ComponentRegistry;
class TypeMatches;
// The per-frame callbacks a component's own type overrides; the frame loop ticks only those.
enum TickCallback : uint8_t {
    kTicksUpdate = 1,
    kTicksLateUpdate = 2,
    kTicksFixedUpdate = 4,
    kTicksAll = 7,
};
}  // namespace detail

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *game_object_; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Named methods: reached by GameObject::SendMessage and by the delayed calls below.
    void RegisterMethod(std::string name, std::function<void()> method);
    bool CallMethod(std::string_view name);

    // Calls the named method once after `delay` game seconds, or repeatedly every `rate` seconds.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Timed routines run until they finish, are stopped, or the object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    // Which callbacks a component overrides is not known to the runtime; these flags let the
    // loop skip components that have nothing to do each step.
    virtual bool WantsFixedUpdate() const { return true; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

  private:
    friend class GameObject;
    friend class Runtime;
    friend class detail::ComponentRegistry;
    friend class detail::TypeMatches;
    static constexpr size_t kUnregistered = ~size_t{0};
    GameObject* game_object_ = nullptr;
    size_t registry_bucket_ = kUnregistered;
    size_t registry_slot_ = 0;
    uint64_t order_ = 0;  // when it was attached
    uint8_t ticks_ = detail::kTicksAll;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // OnEnable seen without its OnDisable
    bool destroyed_ = false;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
