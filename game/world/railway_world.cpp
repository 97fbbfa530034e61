/*
 * Loads the packaged world and answers lookups on it: ground height, climate region and a city's
 * station. Loading reads the layout, the terrain and the regions in that order, stops at the first
 * failure and then checks the layout, so a caller gets a whole world or nothing. The grid lookups
 * fall back to a fixed value when a grid's resolution and its data disagree.
 */
#include "game/world/railway_world.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/resources/resources.h"
#include "game/world/railway_world_json.h"

namespace railmoor {

float RailwayTerrain::HeightAt(float x, float z) const {
    if (resolution < 2)
        return 0;
    const auto side = static_cast<std::size_t>(resolution);
    if (heights.size() != side * side)
        return 0;
    float last = static_cast<float>(resolution - 1);
    float u = std::clamp((x - originX) / cellSize, 0.0f, last);
    float v = std::clamp((z - originZ) / cellSize, 0.0f, last);
    // The cell index stops at resolution - 2 so that the samples at column + 1 and row + 1 exist.
    // On the far edge the fraction becomes 1 instead: with resolution 5, u = 4 gives column 3 and
    // fu = 1, which is sample 4 itself.
    int column = std::min(static_cast<int>(u), resolution - 2);
    int row = std::min(static_cast<int>(v), resolution - 2);
    auto at = [&](int c, int r) {
        return heights[static_cast<std::size_t>(r) * side + static_cast<std::size_t>(c)];
    };
    float fu = u - static_cast<float>(column), fv = v - static_cast<float>(row);
    // Blends along x on the two rows either side, then along z between the results.
    float south = at(column, row) + (at(column + 1, row) - at(column, row)) * fu;
    float north = at(column, row + 1) + (at(column + 1, row + 1) - at(column, row + 1)) * fu;
    return south + (north - south) * fv;
}

CityAnbient RailwayRegions::RegionAt(float x, float z) const {
    if (resolution < 1)
        return CityAnbient::florest;
    const auto side = static_cast<std::size_t>(resolution);
    if (cells.size() != side * side)
        return CityAnbient::florest;
    // A position on a border belongs to the higher cell. With originX 0 and cellSize 100, x = 200
    // gives column 2, while x = -30 gives -1, clamped to 0.
    int column =
        std::clamp(static_cast<int>(std::floor((x - originX) / cellSize)), 0, resolution - 1);
    int row = std::clamp(static_cast<int>(std::floor((z - originZ) / cellSize)), 0, resolution - 1);
    return cells[static_cast<std::size_t>(row) * side + static_cast<std::size_t>(column)];
}

// The pointer leads into the stations vector, so it holds only while the layout lives and that
// vector is not changed.
const RailwayStation* RailwayLayout::Station(Cities city) const {
    for (const RailwayStation& station : stations)
        if (station.city == city)
            return &station;
    return nullptr;
}

namespace {

// A layout the game can be played on: a positive loop and one station for every city (the menus
// and the economy hold all twelve). Empty when it is, else the problem.
std::string PlayableProblem(const RailwayLayout& layout) {
    // Written as a negation so that a NaN length is refused too.
    if (!(layout.loopLength > 0))
        return "loopLength: the loop has no length";
    for (int32_t k = 0; k < EnumCount<Cities>(); ++k) {
        const auto city = static_cast<Cities>(k);
        const auto count =
            std::count_if(layout.stations.begin(), layout.stations.end(),
                          [city](const RailwayStation& s) { return s.city == city; });
        // Catches both a city without a station and one listed twice.
        if (count != 1)
            return "stations: " + std::to_string(count) + " stations of " + ToString(city) +
                   ", expected 1";
    }
    return {};
}

}  // namespace

std::optional<RailwayWorld> LoadRailwayWorld(std::string& error) {
    RailwayWorld world;
    auto load = [&](std::string_view resource, auto read, auto& out) {
        auto text = engine::Resources::LoadText(resource);
        if (!text) {
            error = std::string(resource) + ": resource not found";
            return false;
        }
        auto document = engine::json::Parse(*text, error);
        if (!document || !read(*document, out, error)) {
            // Puts the resource's name in front of the message from the parser or the reader.
            error.insert(0, std::string(resource) + ": ");
            return false;
        }
        return true;
    };
    auto readLayout = [](const engine::Json& j, RailwayLayout& out, std::string& e) {
        return ReadRailwayLayout(j, out, e);
    };
    auto readTerrain = [](const engine::Json& j, RailwayTerrain& out, std::string& e) {
        return ReadRailwayTerrain(j, out, e);
    };
    auto readRegions = [](const engine::Json& j, RailwayRegions& out, std::string& e) {
        return ReadRailwayRegions(j, out, e);
    };
    if (!load(kRailwayLayoutResource, readLayout, world.layout) ||
        !load(kRailwayTerrainResource, readTerrain, world.terrain) ||
        !load(kRailwayRegionsResource, readRegions, world.regions))
        return std::nullopt;
    if (std::string problem = PlayableProblem(world.layout); !problem.empty()) {
        error = std::string(kRailwayLayoutResource) + ": " + problem;
        return std::nullopt;
    }
    return world;
}

}  // namespace railmoor
