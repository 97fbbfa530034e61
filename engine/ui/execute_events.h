#pragma once
// Delivery of an event to the components of an object that implement its handler interface
// (enabled components of active objects only).
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::ExecuteEvents {

template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (ComponentCast<Handler>(c.get()) && c->IsActiveAndEnabled())
            return true;
    return false;
}

// Handlers an object usually has for one event, gathered on the stack so that delivering a
// press allocates nothing; more than this go to a list.
inline constexpr size_t kInlineHandlers = 8;

// Calls `method` on every handler of the object; false when it has none. The handlers are
// gathered before any is called, as a handler may add components to its object.
template <typename Handler, typename Data>
bool Execute(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
    if (!object)
        return false;
    std::array<Handler*, kInlineHandlers> first{};
    size_t found = 0;
    std::vector<Handler*> more;
    for (const auto& c : object->components())
        if (auto* h = ComponentCast<Handler>(c.get()); h && c->IsActiveAndEnabled()) {
            if (found < first.size())
                first[found] = h;
            else
                more.push_back(h);
            ++found;
        }
    for (size_t i = 0; i < found && i < first.size(); ++i)
        (first[i]->*method)(data);
    for (Handler* h : more)
        (h->*method)(data);
    return found > 0;
}

// The object itself or its nearest ancestor that has a handler, or null.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

// Delivers to the nearest object (itself or above) with a handler; returns that object.
template <typename Handler, typename Data>
GameObject* ExecuteHierarchy(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target)
        Execute(target, data, method);
    return target;
}

}  // namespace engine::ExecuteEvents
