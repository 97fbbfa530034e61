#pragma once
// The window's focus, told to whoever needs it (the save points flush the store when the game
// goes to the background). The platform layer reports the changes; nothing here knows SDL.
#include <functional>

namespace engine::Application {

// Returns an id for RemoveFocusListener; the listener gets true when focus comes back.
int AddFocusListener(std::function<void(bool hasFocus)> listener);
void RemoveFocusListener(int id);
void NotifyFocus(bool hasFocus);

}  // namespace engine::Application
