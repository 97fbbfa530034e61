#include "content/stations/station_style.h"

#include <array>

namespace railmoor::stations {

namespace {

using engine::Color;
using parts::RoofStyle;

const std::array<StationStyle, 3> kStyles{{
    // Adobe walls with terracotta trim under flat roofs.
    {CityAnbient::desert, Color::FromRgba8(205, 176, 136), Color::FromRgba8(160, 82, 45),
     Color::FromRgba8(176, 150, 112), Color::FromRgba8(150, 96, 60), Color::FromRgba8(92, 64, 48),
     RoofStyle::Flat, 0, false},
    // Red brick with cream stone and slate roofs.
    {CityAnbient::florest, Color::FromRgba8(142, 74, 58), Color::FromRgba8(224, 214, 188),
     Color::FromRgba8(62, 70, 72), Color::FromRgba8(52, 84, 64), Color::FromRgba8(40, 64, 52),
     RoofStyle::Gable, 3.2f, false},
    // Dark timber, white trim, steep roofs under snow.
    {CityAnbient::snow, Color::FromRgba8(92, 70, 52), Color::FromRgba8(232, 232, 228),
     Color::FromRgba8(74, 78, 86), Color::FromRgba8(70, 74, 82), Color::FromRgba8(46, 48, 54),
     RoofStyle::Gable, 4.6f, true},
}};

}  // namespace

const StationStyle& StyleFor(CityAnbient region) {
    auto index = static_cast<size_t>(region);
    return index < kStyles.size() ? kStyles[index] : kStyles[1];
}

}  // namespace railmoor::stations
