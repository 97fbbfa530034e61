/*
 * Implements the shared part of every component: enabling, named methods, and delayed calls and
 * coroutines. The last two go to the current runtime's scheduler with this component as their
 * owner, which is how they can be cancelled or stopped per component. Most methods need the
 * component to be attached, since they reach the scene through its game object.
 */
#include "engine/core/component.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() {
    // Uses the stored bucket and does nothing for a component that was never registered.
    detail::ComponentRegistry::Remove(*this);
}

Transform& Component::transform() const {
    return game_object_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Bumped before the early return below, because the frame loop must rebuild its tick lists
    // whichever way this goes.
    detail::ComponentRegistry::StructureChanged();
    if (!awoken_ || destroyed_ || !game_object_->scene().live() ||
        !game_object_->activeInHierarchy())
        return;
    Runtime& runtime = Runtime::Current();
    // The flag keeps OnEnable and OnDisable in pairs, so neither is delivered twice in a row.
    if (enabled && !enable_called_)
        runtime.EnableCallback(*this);
    if (!enabled && enable_called_)
        runtime.DisableCallback(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && game_object_->activeInHierarchy();
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    methods_[std::move(name)] = std::move(method);
}

bool Component::CallMethod(std::string_view name) {
    auto it = methods_.find(std::string(name));
    if (it == methods_.end())
        return false;
    // Copy: the method may register methods and rehash the table.
    std::function<void()> method = it->second;
    method();
    return true;
}

void Component::Invoke(std::string_view name, float delay) {
    // A rate of 0 asks for a single call.
    Runtime::Current().scheduler().Invoke(this, name, delay, 0);
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    Runtime::Current().scheduler().Invoke(this, name, delay, rate);
}

void Component::CancelInvoke(std::string_view name) {
    Runtime::Current().scheduler().CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    Runtime::Current().scheduler().CancelInvoke(this);
}

bool Component::IsInvoking(std::string_view name) const {
    return Runtime::Current().scheduler().IsInvoking(this, name);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Handle 0 means that nothing was started; the routine is dropped.
    if (destroyed_ || !game_object_->activeInHierarchy())
        return 0;
    return Runtime::Current().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    Runtime::Current().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    Runtime::Current().scheduler().StopAll(this);
}

}  // namespace engine
