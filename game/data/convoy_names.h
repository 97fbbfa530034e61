#pragma once
// Names of the convoys: the mission mode's convoy enumeration (its member names are template
// paths), the free-play short names and the mission spawner's name constants.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/enum_text.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

enum class ConvoyNames : int32_t {
    CONVOY_181 = 0,
    CONVOY_4268 = 1,
    CONVOY_BULET_TRAIN = 2,
    CONVOY_LK06 = 3,
    CONVOY_LK14 = 4,
    CONVOY_LS08 = 5,
    CONVOY_LT50 = 6,
    CONVOY_TE10M = 7,
    CONVOY_VIS = 8,
    CONVOY_VORTAN = 9,
};

template <>
struct EnumNames<ConvoyNames> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 10> names{
        "CONVOY_181",  "CONVOY_4268", "CONVOY_BULET_TRAIN", "CONVOY_LK06", "CONVOY_LK14",
        "CONVOY_LS08", "CONVOY_LT50", "CONVOY_TE10M",       "CONVOY_VIS",  "CONVOY_VORTAN"};
};

inline std::optional<ConvoyNames> ParseConvoyNames(std::string_view text) {
    return ParseEnum<ConvoyNames>(text);
}

// The mission mode's template of a convoy: "Convoy/" and the member name. Three of these differ
// from the free-play template paths of the same locomotives; both sets exist.
inline std::string MissionConvoyPrefabName(ConvoyNames convoy) {
    return "Convoy/" + ToString(convoy);
}

// The free-play convoy short names, in their stored order. Only the first-run default is read.
inline constexpr std::array<std::string_view, 11> kFreePlayTrainList{
    "VORT", "181", "4268", "BULET_TRAIN", "VORTAN", "LK06", "LK14", "LS08", "LT50", "TE10M", "VIS"};
// What "LASTCONVOY" receives on the first start.
inline constexpr std::string_view kFirstRunConvoy = kFreePlayTrainList[7];

// The mission spawner's static names; its component takes them over by inheriting this.
struct ConvoySpawnerNames {
    static constexpr std::string_view DIRECTION_GOING = "GOING";
    static constexpr std::string_view DIRECTION_BACK = "BACK";
    static constexpr std::string_view KEY_CURRENT_CONVOY = keys::kCurrentConvoy;
    static constexpr std::string_view KEY_CURRENT_STATION = keys::kCurrentStation;
    static constexpr std::string_view KEY_CURRENT_DIRECTION = keys::kCurrentDirection;

    static constexpr std::string_view CONVOY_181 = EnumNames<ConvoyNames>::names[0];
    static constexpr std::string_view CONVOY_4268 = EnumNames<ConvoyNames>::names[1];
    static constexpr std::string_view CONVOY_BULET_TRAIN = EnumNames<ConvoyNames>::names[2];
    static constexpr std::string_view CONVOY_LK06 = EnumNames<ConvoyNames>::names[3];
    static constexpr std::string_view CONVOY_LK14 = EnumNames<ConvoyNames>::names[4];
    static constexpr std::string_view CONVOY_LS08 = EnumNames<ConvoyNames>::names[5];
    static constexpr std::string_view CONVOY_LT50 = EnumNames<ConvoyNames>::names[6];
    static constexpr std::string_view CONVOY_TE10M = EnumNames<ConvoyNames>::names[7];
    static constexpr std::string_view CONVOY_VIS = EnumNames<ConvoyNames>::names[8];
    static constexpr std::string_view CONVOY_VORTAN = EnumNames<ConvoyNames>::names[9];
};

}  // namespace railmoor
