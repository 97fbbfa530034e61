#pragma once
// Multicast event. Subscribers add a handler when enabled and remove it (by owner) when disabled.
// Raising an event nobody listens to writes "<name> event unsubscribed" as an error line.
#include <deque>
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
        CallEach(args...);
    }

    // Raises without the unsubscribed error: for notifications nobody is required to hear.
    void Notify(Args... args) { CallEach(args...); }

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };

    // The handlers are called from a copy, so that one may subscribe, unsubscribe or even destroy
    // the event while it is raised. The copies live in storage kept per thread and per depth of
    // nested raising, not in the event, so that a raise allocates nothing once warm.
    template <typename... Passed>
    void CallEach(Passed&... args) {
        static thread_local std::deque<std::vector<Entry>> copies;
        static thread_local size_t depth = 0;
        if (copies.size() <= depth)
            copies.emplace_back();  // a deque keeps the outer raises' copies in place
        std::vector<Entry>& copy = copies[depth++];
        copy.assign(handlers_.begin(), handlers_.end());
        struct Leave {
            std::vector<Entry>& copy;
            size_t& depth;
            ~Leave() {
                copy.clear();
                --depth;
            }
        } leave{copy, depth};
        for (Entry& entry : copy)
            entry.handler(args...);
    }
    std::string name_;
    std::vector<Entry> handlers_;
};

}  // namespace engine
