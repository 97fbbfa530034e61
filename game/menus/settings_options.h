#pragma once
// The player's settings: what each one is called on the settings screen, the choices it steps
// through, its default, and how it takes effect. Every value lives in the preferences store as
// an integer; a stored value that is not one of its choices gives one error line and the default.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace railmoor {

enum class Setting {
    Quality,
    MasterVolume,
    EffectsVolume,
    EngineVolume,
    FullScreen,
    VSync,
    FrameRateCap,
    UiScale,
    DepartureFilms,  // 1: films after paid departures are off
};

struct SettingOption {
    Setting setting;
    std::string_view key;
    std::string_view label;  // as the settings screen shows it
    std::vector<int32_t> choices;
    int32_t fallback;
};

// In the order the settings screen lists them.
const std::vector<SettingOption>& SettingOptions();
const SettingOption& OptionOf(Setting setting);

// The stored value, checked; a bad one is logged once, replaced by the default and returned as it.
int32_t StoredSetting(Setting setting);
// How a value reads on the screen: "AUTO", "70%", "ON", "60 FPS".
std::string SettingText(Setting setting, int32_t value);
// The choice `steps` places on from the stored one, wrapping round the list.
int32_t SteppedSetting(Setting setting, int steps);
// Stores the value (one commit) and applies it at once. Values not among the choices are refused.
bool ChangeSetting(Setting setting, int32_t value);
// Applies every stored setting: at start, before the first scene.
void ApplyStoredSettings();

}  // namespace railmoor
