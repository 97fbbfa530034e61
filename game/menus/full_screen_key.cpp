#include "game/menus/full_screen_key.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/menus/settings_options.h"
#include "game/menus/settings_screen.h"

namespace railmoor {
namespace {

template <size_t N>
bool AnyKey(const std::array<std::string_view, N>& names, bool (*test)(std::string_view)) {
    return std::any_of(names.begin(), names.end(), test);
}

bool TogglePressed() {
    if (engine::Input::GetKeyDown(FullScreenKey::kToggleKey))
        return true;
    return AnyKey(FullScreenKey::kEnterKeys, engine::Input::GetKeyDown) &&
           AnyKey(FullScreenKey::kAltKeys, engine::Input::GetKey);
}

}  // namespace

void FullScreenKey::Update() {
    if (!TogglePressed())
        return;
    auto* settings = engine::FindObjectOfType<SettingsScreen>();
    // A control row waiting for its new key takes this one instead.
    if (settings && settings->rebinding())
        return;
    // From what the player sees: a full screen the window refused reads as windowed.
    ChangeSetting(Setting::FullScreen, engine::Screen::fullScreen() ? 0 : 1);
    if (settings)
        settings->Refresh();
}

}  // namespace railmoor
