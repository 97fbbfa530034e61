#include "engine/platform/render_hooks.h"

#include <utility>
#include <vector>

namespace engine::RenderHooks {
namespace {

struct Entry {
    int id;
    Overlay overlay;
};
struct State {
    std::vector<Entry> overlays;
    int next_id = 1;
};
State& Get() {
    static State state;
    return state;
}

}  // namespace

int AddOverlay(Overlay overlay) {
    Get().overlays.push_back({Get().next_id, std::move(overlay)});
    return Get().next_id++;
}

void RemoveOverlay(int id) {
    std::erase_if(Get().overlays, [id](const Entry& e) { return e.id == id; });
}

void DrawOverlays(int width, int height) {
    // By index: an overlay may add or remove overlays while it draws.
    for (size_t i = 0; i < Get().overlays.size(); ++i)
        Get().overlays[i].overlay(width, height);
}

}  // namespace engine::RenderHooks
