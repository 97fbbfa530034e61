#pragma once
// Multicast event. Subscribers add a handler when enabled and remove it (by owner) when disabled.
// Raising an event nobody listens to writes "<name> event unsubscribed" as an error line.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    explicit Event(std::string name = "Event") : name_(std::move(name)) {}

    void Add(const void* owner, Handler handler) {
        handlers_.push_back({owner, std::move(handler)});
    }
    // Removes every handler the owner added.
    void Remove(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t SubscriberCount() const { return handlers_.size(); }
    const std::string& Name() const { return name_; }
    void Clear() { handlers_.clear(); }

    void Raise(Args... args) {
        if (handlers_.empty()) {
            log::Error(name_ + " event unsubscribed");
            return;
        }
        // A handler may subscribe or unsubscribe while the event is raised.
        std::vector<Entry> snapshot = handlers_;
        for (Entry& entry : snapshot)
            entry.handler(args...);
    }

    // Raises without the unsubscribed error: for notifications nobody is required to hear.
    void Notify(Args... args) {
        std::vector<Entry> snapshot = handlers_;
        for (Entry& entry : snapshot)
            entry.handler(args...);
    }

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::string name_;
    std::vector<Entry> handlers_;
};

}  // namespace engine
