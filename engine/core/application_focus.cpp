/*
 * Keeps a list of focus callbacks under numeric ids and calls them in the order they were added.
 */
#include "engine/core/application_focus.h"

#include <utility>
#include <vector>

namespace engine::Application {
namespace {

struct FocusListeners {
    std::vector<std::pair<int, std::function<void(bool)>>> entries;
    int nextId = 1;
};

FocusListeners& Listeners() {
    // Created on first use, so listeners can be added even during static initialisation.
    static FocusListeners listeners;
    return listeners;
}

}  // namespace

int AddFocusListener(std::function<void(bool hasFocus)> listener) {
    FocusListeners& all = Listeners();
    all.entries.emplace_back(all.nextId, std::move(listener));
    // Ids count up from 1 and are not reused after a removal.
    return all.nextId++;
}

void RemoveFocusListener(int id) {
    std::erase_if(Listeners().entries, [id](const auto& entry) { return entry.first == id; });
}

void NotifyFocus(bool hasFocus) {
    // A copy, so that a listener may remove itself.
    auto entries = Listeners().entries;
    for (auto& [id, listener] : entries)
        listener(hasFocus);
}

}  // namespace engine::Application
