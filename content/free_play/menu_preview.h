#pragma once
// Opens one of free play's menus shortly after the scene starts, for pictures of it: "map" (the
// map view), "offer" (the purchase offer of a station not owned), "station" (the first station's
// detail panel), "wagons" (the wagon list of the first slot), "settings" (the settings screen)
// or "hint" (a departure, and the first drive's hint on a fresh saved game).
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace railmoor {

// The names OpenMenuAtStart understands.
bool IsPreviewMenu(std::string_view name);
// Registers the opening for every load of the free-play scene in this runtime.
void OpenMenuAtStart(engine::Runtime& runtime, const std::string& name);

}  // namespace railmoor
