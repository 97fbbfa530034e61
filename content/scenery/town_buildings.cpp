/*
 * Turns a table of seven buildings into object templates, one for each path. Registration stores a
 * small builder per row; when it runs, Build copies the row into a building plan, has the shared
 * parts code model it into paint and glass kits, and attaches the result to the template's root.
 */
#include "content/scenery/town_buildings.h"

#include <array>
#include <string_view>

#include "content/parts/body_kits.h"
#include "content/parts/building.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"

namespace railmoor::scenery {

namespace {

using engine::Color;
using parts::RoofStyle;

// One row is a whole building: its template path, footprint, floors, roof and three colours.
struct TownBuilding {
    std::string_view path;
    float width, length;
    int floors;
    RoofStyle roof;
    Color wall, trim, roofColor;
};

// clang-format off
const std::array<TownBuilding, 7> kBuildings{{
    {"Builds/Lows/House01", 7, 9, 1, RoofStyle::Gable, Color::FromRgba8(214, 204, 180), Color::FromRgba8(92, 72, 56), Color::FromRgba8(120, 52, 42)},
    {"Builds/Lows/House02", 8, 10, 2, RoofStyle::Hipped, Color::FromRgba8(170, 186, 196), Color::FromRgba8(240, 238, 232), Color::FromRgba8(64, 68, 76)},
    {"Builds/Lows/House03", 6, 8, 1, RoofStyle::Gable, Color::FromRgba8(150, 84, 62), Color::FromRgba8(226, 218, 198), Color::FromRgba8(58, 62, 60)},
    {"Builds/Lows/Shop01", 10, 14, 2, RoofStyle::Flat, Color::FromRgba8(196, 170, 128), Color::FromRgba8(120, 64, 40), Color::FromRgba8(150, 140, 120)},
    {"Builds/Hights/Block01", 14, 18, 6, RoofStyle::Flat, Color::FromRgba8(180, 176, 168), Color::FromRgba8(96, 100, 106), Color::FromRgba8(120, 120, 118)},
    {"Builds/Hights/Block02", 12, 12, 9, RoofStyle::Flat, Color::FromRgba8(132, 96, 80), Color::FromRgba8(210, 200, 180), Color::FromRgba8(100, 96, 92)},
    {"Builds/Hights/Tower01", 16, 16, 12, RoofStyle::Hipped, Color::FromRgba8(120, 132, 142), Color::FromRgba8(220, 224, 228), Color::FromRgba8(70, 76, 84)},
}};
// clang-format on

void Build(engine::GameObject& root, const TownBuilding& b) {
    parts::BodyKits kits{std::string(b.path)};
    parts::BuildingPlan plan;
    plan.width = b.width;
    plan.length = b.length;
    plan.floors = b.floors;
    plan.roof = b.roof;
    // The rise follows the width, so wide roofs keep the same pitch: 2.1 for the 7 wide House01,
    // 4.8 for the 16 wide Tower01.
    plan.roofRise = b.width * 0.3f;
    plan.wall = b.wall;
    plan.trim = b.trim;
    plan.roofColor = b.roofColor;
    plan.windowSpacing = 2.6f;
    parts::AddBuilding(kits.paint, kits.glass, plan);
    // Attached last, once the kits hold all the geometry.
    kits.Attach(root);
}

}  // namespace

// Keeps the table's order, so the low buildings must stay ahead of the tall ones there.
std::vector<std::string> TownBuildingPaths() {
    std::vector<std::string> paths;
    for (const TownBuilding& b : kBuildings)
        paths.emplace_back(b.path);
    return paths;
}

void RegisterTownBuildingTemplates() {
    // The builder keeps a reference to the row. That holds because kBuildings lives as long as the
    // program; looping over copies would leave it dangling.
    for (const TownBuilding& b : kBuildings)
        engine::Templates::Register(std::string(b.path),
                                    [&b](engine::GameObject& root) { Build(root, b); });
}

}  // namespace railmoor::scenery
