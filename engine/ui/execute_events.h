#pragma once
// Delivery of an event to the components of an object that implement its handler interface
// (enabled components of active objects only).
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

// Calls `method` on every handler of the object; false when it has none.
template <typename Handler, typename Data>
bool Execute(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
    if (!object)
        return false;
    std::vector<Handler*> handlers;
    for (const auto& c : object->components())
        if (auto* h = ComponentCast<Handler>(c.get()); h && c->IsActiveAndEnabled())
            handlers.push_back(h);
    for (Handler* h : handlers)
        (h->*method)(data);
    return !handlers.empty();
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
