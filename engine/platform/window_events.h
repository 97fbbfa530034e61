#pragma once
// Every SDL event the window receives is passed on here, in the order listeners were added, after
// the window has handled its own (quit, size, focus, the full-screen keys). Input and UI code
// subscribe to turn events into their state.
#include <SDL2/SDL_events.h>

#include <functional>

namespace engine::WindowEvents {

using Listener = std::function<void(const SDL_Event&)>;

int AddListener(Listener listener);
void RemoveListener(int id);
// Called by the window.
void Dispatch(const SDL_Event& event);

}  // namespace engine::WindowEvents
