#pragma once
// The controls the player can rebind: each is one direction of a named axis. The packaged mapping
// ("input/axes") stays the default; a rebinding writes the whole mapping to the player's own file
// in the data folder, which the next start reads over the default. A damaged or incomplete file
// gives one error line and the default keys.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace railmoor {

struct RebindableAction {
    std::string_view label;  // as the settings screen shows it
    std::string_view axis;
    bool positive;
};

inline constexpr std::array<RebindableAction, 8> kRebindableActions{{
    {"THROTTLE UP", "Vertical", true},
    {"THROTTLE DOWN", "Vertical", false},
    {"BRAKE ON", "Brake", true},
    {"BRAKE OFF", "Brake", false},
    {"HORN", "Horn", true},
    {"BELL", "Bell", true},
    {"SAFE BRAKE", "SafeBrake", true},
    {"CAMERA", "Camera", true},
}};

// DataDirectory()/"axes.json".
std::filesystem::path PlayerMappingPath();
// The packaged mapping, then the player's file over it when there is one.
void LoadKeyMapping();
// The first key and the first controller button bound to the action, upper case ("W", "DPUP"),
// the analog input when no button is ("LT", "L STICK"), or "-" when nothing is.
std::string BoundKey(const RebindableAction& action);
std::string BoundButton(const RebindableAction& action);
// Makes `input` (a key, or a controller button when `controller`) the action's first binding,
// takes it from every other action, and writes the player's file. False, with one error line,
// when the file cannot be written (the binding still holds for this run).
bool Rebind(const RebindableAction& action, std::string_view input, bool controller);
// Back to the packaged mapping; the player's file goes.
void ResetKeyMapping();

}  // namespace railmoor
