#pragma once
// The twelve station cities in the economy's order: balancing-table columns, saved city ids and
// station purchase all use these values. The economy's City record refers to this enumeration.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/enum_text.h"

namespace railmoor {

enum class Cities : int32_t {
    New_York = 0,
    Kansas_City = 1,
    Boston = 2,
    Las_Vegas = 3,
    Montreal = 4,
    San_Francisco = 5,
    Winnipeg = 6,
    Portland = 7,
    Vancouver = 8,
    Denver = 9,
    Detroit = 10,
    Chicago = 11,
};

template <>
struct EnumNames<Cities> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 12> names{
        "New_York", "Kansas_City", "Boston",    "Las_Vegas", "Montreal", "San_Francisco",
        "Winnipeg", "Portland",    "Vancouver", "Denver",    "Detroit",  "Chicago"};
};

inline std::optional<Cities> ParseCities(std::string_view text) {
    return ParseEnum<Cities>(text);
}

}  // namespace railmoor
