/*
 * Keeps a process-wide list of listeners and calls each one in turn for an event.
 */
#include "engine/platform/window_events.h"

#include <utility>
#include <vector>

namespace engine::WindowEvents {
namespace {

struct Entry {
    int id;
    Listener listener;
};
struct State {
    std::vector<Entry> listeners;
    int next_id = 1;
};
State& Get() {
    static State state;
    return state;
}

}  // namespace

int AddListener(Listener listener) {
    // The new entry takes the current id and the return advances it: the first listener gets 1,
    // the next 2, and removal frees no id for reuse.
    Get().listeners.push_back({Get().next_id, std::move(listener)});
    return Get().next_id++;
}

void RemoveListener(int id) {
    std::erase_if(Get().listeners, [id](const Entry& e) { return e.id == id; });
}

void Dispatch(const SDL_Event& event) {
    for (size_t i = 0; i < Get().listeners.size(); ++i)
        Get().listeners[i].listener(event);
}

}  // namespace engine::WindowEvents
