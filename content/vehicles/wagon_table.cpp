/*
 * Holds the wagon and tender car rows and hands them out as a read-only span. The array is a
 * static inside a function, so it is filled on the first call, and DesignFor runs then and not
 * during start-up of the globals. Row values are positional and must follow the member order of
 * WagonDesign. Trailing members may be left off and take their defaults, which is why freight rows
 * stop at the livery, while tender rows spell out 0 and false to reach the engine.
 */
#include <array>

#include "content/vehicles/locomotive_design.h"
#include "content/vehicles/wagon_design.h"

namespace railmoor::vehicles {

namespace {

using engine::Color;
using Model = Train::TrainModels;

// Takes 0xRRGGBB. Each cast keeps the low eight bits, so 0x2A2B2D splits into 0x2A, 0x2B and 0x2D,
// and bits above the lowest 24 are dropped.
constexpr Color Rgb(unsigned hex) {
    return Color::FromRgba8(static_cast<std::uint8_t>(hex >> 16),
                            static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex));
}

constexpr Color kFrame = Rgb(0x2A2B2D);
constexpr Color kRoof = Rgb(0x5C6063);
// Shared by the two box van rows, so that they stay alike; the colours are positional, with roof
// and frame last as in the other rows.
constexpr Livery kBoxVan{Rgb(0x3E4C5E), Rgb(0x2C3644), Rgb(0xD6B04A), Rgb(0x7C8186), kFrame};

// Built on first use: the tender rows take their engines' liveries from the engines' table.
const std::array<WagonDesign, 14>& Wagons() {
    // clang-format off
    //  path                         kind                   length width height centres axles  r   tonnes
    static const std::array<WagonDesign, 14> kWagons{{
        // Passenger coaches, from a short four-wheeled teak coach to a modern double-decker.
        {"Wagons/Wagon_Transport01", WagonKind::Coach,       12.5f, 2.8f, 3.9f,  7.2f,  0, 0.46f, 14,
         {Rgb(0x7A4A2A), Rgb(0x5E3820), Rgb(0xC9A24A), kRoof, kFrame}, 5},
        {"Wagons/Wagon_Transport02", WagonKind::Coach,       15.5f, 2.85f, 4.0f, 10.5f, 2, 0.46f, 22,
         {Rgb(0x2F5A3A), Rgb(0xD8CDA8), Rgb(0xC9A24A), kRoof, kFrame}, 7},
        {"Wagons/Wagon_Transport03", WagonKind::Coach,       19,    2.9f, 4.05f, 13.5f, 2, 0.46f, 30,
         {Rgb(0x6E2A2C), Rgb(0xD9C8A0), Rgb(0x1E1E20), kRoof, kFrame}, 9},
        {"Wagons/Wagon_Transport04", WagonKind::Coach,       23,    2.9f, 4.1f,  16.5f, 2, 0.46f, 38,
         {Rgb(0x2A4468), Rgb(0xA9B1B8), Rgb(0xE6E2D6), kRoof, kFrame}, 11},
        {"Wagons/Wagon_Transport05", WagonKind::Coach,       25.5f, 2.9f, 4.65f, 18,    2, 0.46f, 46,
         {Rgb(0xB9BDC0), Rgb(0x9E2B2B), Rgb(0x303234), Rgb(0x8E9295), kFrame}, 12, true},
        // Freight.
        {"Wagons/Wagon_OpenedBox01", WagonKind::OpenBox,     12.5f, 2.9f, 3.1f,  7.8f,  2, 0.42f, 22,
         {Rgb(0x6B3A2A), Rgb(0x4E2A1F), Rgb(0xD8D2C4), kRoof, kFrame}},
        {"Wagons/Wagon_PlaneBox01",  WagonKind::Flat,        14,    2.8f, 2.5f,  9.5f,  2, 0.42f, 20,
         {Rgb(0x3C4650), Rgb(0x2C343C), Rgb(0xD6B04A), kRoof, kFrame}},
        {"Wagons/Wagon_TankFuel01",  WagonKind::Tank,        12.5f, 2.9f, 4.3f,  8,     2, 0.42f, 24,
         {Rgb(0x2B2B2D), Rgb(0x8F9397), Rgb(0xC8A24E), kRoof, kFrame}},
        {"Wagons/Wagon_ClosedBox01", WagonKind::SlattedVan,  11,    2.8f, 3.9f,  6.2f,  0, 0.46f, 14,
         {Rgb(0x9A6B2E), Rgb(0x6E4B22), Rgb(0xE8E0CC), Rgb(0x6A6E70), kFrame}},
        {"Wagons/WagonBox",          WagonKind::BoxVan,      15,    2.9f, 4.1f,  10.5f, 2, 0.42f, 24,
         kBoxVan},
        // The catalogue's starting template path (lower-case b) is a box van as well.
        {"Wagons/Wagonbox",          WagonKind::BoxVan,      15,    2.9f, 4.1f,  10.5f, 2, 0.42f, 24,
         kBoxVan},
        // Tender cars, painted like their engines.
        {"Wagons/Wagon-Coal-lk14",   WagonKind::SteamTender, 8.8f,  3.0f, 3.55f, 5.2f,  2, 0.42f, 40,
         DesignFor(Model::LK14).livery, 0, false, Model::LK14},
        {"Wagons/Wagon-ls08",        WagonKind::SteamTender, 7.6f,  2.85f, 3.35f, 4.4f, 2, 0.42f, 30,
         DesignFor(Model::LS08).livery, 0, false, Model::LS08},
        {"Wagons/Wagon-vortan",      WagonKind::BoosterUnit, 18.5f, 3.05f, 4.2f, 10,    2, 0.6f,  88,
         DesignFor(Model::VORTAN).livery, 0, false, Model::VORTAN},
    }};
    // clang-format on
    return kWagons;
}

}  // namespace

// The span points into the static array and stays valid until the program ends, which the template
// callbacks depend on. A new row needs the array size raised in both places; a size larger than
// the rows would leave blank designs at the end.
std::span<const WagonDesign> WagonDesigns() {
    return Wagons();
}

}  // namespace railmoor::vehicles
