/*
 * Cuts a square height grid into equal tiles by sample index. Cells per tile are rounded up so
 * that the tiles cover the whole grid, and indices that then fall past it are clamped to its last
 * sample.
 */
#include "game/world/terrain_tiles.h"

#include <algorithm>

namespace railmoor {

std::vector<TerrainTile> SliceTerrain(const RailwayTerrain& terrain,
                                      const std::vector<float>& heights, int tilesPerSide) {
    std::vector<TerrainTile> tiles;
    int res = terrain.resolution;
    if (res < 2 || heights.size() < static_cast<size_t>(res) * static_cast<size_t>(res))
        return tiles;
    // Leaves each tile at least one cell and keeps the divisor below from being 0.
    int per_side = std::clamp(tilesPerSide, 1, res - 1);
    // For 8 samples, so 7 cells, and 3 tiles a side: (7 + 2) / 3 = 3 cells a tile.
    int cells = (res - 1 + per_side - 1) / per_side;
    for (int row = 0; row < per_side; ++row)
        for (int column = 0; column < per_side; ++column) {
            TerrainTile tile;
            tile.row = row;
            tile.column = column;
            tile.resolution = cells + 1;
            tile.size = static_cast<float>(cells) * terrain.cellSize;
            tile.originX = terrain.originX + static_cast<float>(column) * tile.size;
            tile.originZ = terrain.originZ + static_cast<float>(row) * tile.size;
            tile.heights.reserve(static_cast<size_t>(tile.resolution * tile.resolution));
            for (int j = 0; j <= cells; ++j)
                for (int i = 0; i <= cells; ++i) {
                    // In that example column 1 ends on sample 6 and column 2 reads 6, 7, 7, 7.
                    int ix = std::min(column * cells + i, res - 1);
                    int iz = std::min(row * cells + j, res - 1);
                    tile.heights.push_back(heights[static_cast<size_t>(iz * res + ix)]);
                }
            tiles.push_back(std::move(tile));
        }
    return tiles;
}

}  // namespace railmoor
