#pragma once
// Opening a web page or a mail link in the player's own browser or mail program. The platform
// layer installs the opener (the desktop's, through SDL); headless runs log the address instead.
// Only http, https and mailto addresses are ever opened, and never through a shell.
#include <functional>
#include <string_view>

namespace engine::Application {

// True when the address was handed to the opener.
bool OpenURL(std::string_view url);
void SetURLOpener(std::function<bool(std::string_view url)> opener);
// The schemes the game opens.
bool IsOpenableURL(std::string_view url);

}  // namespace engine::Application
