/*
 * Joins a tile's terrain to its four neighbours, either from pointers or from names. Start passes
 * on the pointers set beforehand, clears them and turns the terrain's shadows off. FindNeighbors
 * instead parses the object's own name, steps row and column by one and looks the resulting names
 * up in the scene, replacing all four links at once.
 */
#include "game/world/terrain_neighbor.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/terrain_renderer.h"

namespace railmoor {
namespace {

// The whole text has to be a number: from_chars stops at the first character that does not fit, so
// "4_5" leaves text over and is refused, as are empty and overflowing texts. A leading minus is
// accepted.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Null both when no object has the name and when it carries no terrain.
engine::TerrainRenderer* TileTerrain(int row, int column) {
    engine::GameObject* tile = engine::GameObject::Find(TerrainNeighbor::TileName(row, column));
    return tile ? tile->GetComponent<engine::TerrainRenderer>() : nullptr;
}

}  // namespace

std::string TerrainNeighbor::TileName(int row, int column) {
    return std::string(kTilePrefix) + std::to_string(row) + "_" + std::to_string(column);
}

std::optional<TerrainNeighbor::TileIndex> TerrainNeighbor::ParseTileName(std::string_view name) {
    if (!name.starts_with(kTilePrefix))
        return std::nullopt;
    std::string_view rest = name.substr(kTilePrefix.size());
    // The first underscore after the prefix splits the rest: "3_4" gives row 3, column 4.
    size_t split = rest.find('_');
    if (split == std::string_view::npos)
        return std::nullopt;
    std::optional<int> row = ParseInt(rest.substr(0, split));
    std::optional<int> column = ParseInt(rest.substr(split + 1));
    if (!row || !column)
        return std::nullopt;
    return TileIndex{*row, *column};
}

void TerrainNeighbor::Start() {
    auto* terrain = GetComponent<engine::TerrainRenderer>();
    if (!terrain) {
        engine::log::Warning("TerrainNeighbor on '" + gameObject().name() + "' has no terrain");
        return;
    }
    terrain->SetNeighbors(left, top, right, bottom);
    left = top = right = bottom = nullptr;
    // The tiles lie flat under a high sun most of the day: their own shadows cost a whole
    // extra pass of the landscape for little to see.
    terrain->castShadows = false;
}

void TerrainNeighbor::FindNeighbors() {
    auto* terrain = GetComponent<engine::TerrainRenderer>();
    std::optional<TileIndex> at = ParseTileName(gameObject().name());
    if (!terrain || !at) {
        engine::log::Warning("TerrainNeighbor: '" + gameObject().name() +
                             "' is not a terrain tile's name; its neighbours stay as they are");
        return;
    }
    // The order is left, top, right, bottom; top is row + 1 because rows grow along z.
    terrain->SetNeighbors(
        TileTerrain(at->row, at->column - 1), TileTerrain(at->row + 1, at->column),
        TileTerrain(at->row, at->column + 1), TileTerrain(at->row - 1, at->column));
}

}  // namespace railmoor
