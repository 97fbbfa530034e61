/*
 * Gives the landscape and weather enumerations their text tables and parsers. A text's position is
 * its value counted from `first`, so a new enumerator needs its text at the same place in the
 * table.
 */
#pragma once
// The landscape of a region and its weather, as the weather trigger volumes name them.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/enum_text.h"

namespace railmoor {

// The table holds the same spellings, "florest" included, so text to be parsed has to use them.
enum class CityAnbient : int32_t { desert = 0, florest = 1, snow = 2 };

enum class WeatherType : int32_t {
    sun = 0,
    lightRain = 1,
    heavyRain = 2,
    lightSnow = 3,
    heavySnow = 4
};

template <>
struct EnumNames<CityAnbient> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 3> names{"desert", "florest", "snow"};
};

template <>
struct EnumNames<WeatherType> {
    static constexpr int32_t first = 0;
    // Both rains come before both snows: index 3 is lightSnow = 3.
    static constexpr std::array<std::string_view, 5> names{"sun", "lightRain", "heavyRain",
                                                           "lightSnow", "heavySnow"};
};

inline std::optional<CityAnbient> ParseCityAnbient(std::string_view text) {
    return ParseEnum<CityAnbient>(text);
}
inline std::optional<WeatherType> ParseWeatherType(std::string_view text) {
    return ParseEnum<WeatherType>(text);
}

}  // namespace railmoor
