#pragma once
// The event of a UI control (a click, a changed value): listeners added in code, and messages by
// name to scene objects, delivered with GameObject::SendMessage so that every component of the
// target with a method of that name runs it (the value is not passed). Scene wiring uses the
// messages; a target destroyed since is skipped.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/object_liveness.h"

namespace engine {

template <typename... Args>
class UiEvent {
  public:
    void AddListener(const void* owner, std::function<void(Args...)> listener) {
        listeners_.Add(owner, std::move(listener));
    }
    void RemoveListener(const void* owner) { listeners_.Remove(owner); }
    void RemoveAllListeners() { listeners_.Clear(); }

    void AddMessage(GameObject* target, std::string method) {
        messages_.push_back({target, std::move(method)});
    }
    void RemoveAllMessages() { messages_.clear(); }

    size_t listenerCount() const { return listeners_.SubscriberCount(); }
    size_t messageCount() const { return messages_.size(); }

    void Invoke(Args... args) {
        // Nobody listening is normal for a control, so no "unsubscribed" line.
        listeners_.Notify(args...);
        std::vector<Message> messages = messages_;
        for (const Message& m : messages)
            if (IsLiveObject(m.target))
                m.target->SendMessage(m.method);
    }

  private:
    struct Message {
        GameObject* target;
        std::string method;
    };
    Event<Args...> listeners_;
    std::vector<Message> messages_;
};

}  // namespace engine
