/*
 * Pairs two integer enumerations with tables of their texts, so a station value can be read from
 * its written name. Each EnumNames specialization lists the texts in value order, beginning at
 * `first`, and the Parse functions hand the text to ParseEnum with the matching type. Enumerators
 * and texts have to change together, because a table holds no values of its own.
 */
#pragma once
// The mission mode's stations: their scene names and their display names. Neither order is the
// economy's city order (Cities); note Station12 = 5 down to Station06 = 11.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/enum_text.h"

namespace railmoor {

// From value 5 on the number in the name runs backwards and equals 17 - value: 5 is Station12, 11
// is Station06. Taking value + 1 as the station number works only up to Station05.
enum class StationSceneNames : int32_t {
    Station01 = 0,
    Station02 = 1,
    Station03 = 2,
    Station04 = 3,
    Station05 = 4,
    Station12 = 5,
    Station11 = 6,
    Station10 = 7,
    Station09 = 8,
    Station08 = 9,
    Station07 = 10,
    Station06 = 11,
    // One past the last station, so it equals the count of 12. It is no station itself, yet it has
    // a text in the table below.
    StationSceneNames_SIZE = 12,
};

// An enumerator cannot hold a space, so names of two words use an underscore, and the table keeps
// that spelling.
enum class StationRealNames : int32_t {
    Boston = 0,
    Montreal = 1,
    Winnipeg = 2,
    Vancouver = 3,
    Detroit = 4,
    Chicago = 5,
    Denver = 6,
    Portland = 7,
    San_Francisco = 8,
    Las_Vegas = 9,
    Kansas_City = 10,
    New_York = 11,
    StationRealNames_SIZE = 12,
};

template <>
struct EnumNames<StationSceneNames> {
    static constexpr int32_t first = 0;
    // Index i is the text of value first + i, so index 5 has to be "Station12". Sorting the texts
    // by name would pair them with the wrong values.
    static constexpr std::array<std::string_view, 13> names{"Station01",
                                                            "Station02",
                                                            "Station03",
                                                            "Station04",
                                                            "Station05",
                                                            "Station12",
                                                            "Station11",
                                                            "Station10",
                                                            "Station09",
                                                            "Station08",
                                                            "Station07",
                                                            "Station06",
                                                            "StationSceneNames_SIZE"};
};

template <>
struct EnumNames<StationRealNames> {
    static constexpr int32_t first = 0;
    // 12 cities and the size marker. Leaving out a text still compiles and puts an empty view at
    // the end; one too many does not compile.
    static constexpr std::array<std::string_view, 13> names{"Boston",
                                                            "Montreal",
                                                            "Winnipeg",
                                                            "Vancouver",
                                                            "Detroit",
                                                            "Chicago",
                                                            "Denver",
                                                            "Portland",
                                                            "San_Francisco",
                                                            "Las_Vegas",
                                                            "Kansas_City",
                                                            "New_York",
                                                            "StationRealNames_SIZE"};
};

// An empty result means that no name matched, so callers have to test it before use.
inline std::optional<StationSceneNames> ParseStationSceneNames(std::string_view text) {
    return ParseEnum<StationSceneNames>(text);
}
inline std::optional<StationRealNames> ParseStationRealNames(std::string_view text) {
    return ParseEnum<StationRealNames>(text);
}

}  // namespace railmoor
