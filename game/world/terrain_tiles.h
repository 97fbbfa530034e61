#pragma once
// The landscape cut into square tiles of equal size. Neighbouring tiles share their edge
// samples, so their seams meet exactly; the last row and column of tiles, when the grid does
// not divide evenly, repeat the grid's edge samples beyond it.
#include <string>
#include <vector>

#include "game/world/railway_world.h"

namespace railmoor {

struct TerrainTile {
    int row = 0;     // along z
    int column = 0;  // along x
    float originX = 0, originZ = 0;
    int resolution = 0;  // samples per side
    float size = 0;      // metres per side
    std::vector<float> heights;
};

// `heights` laid out like the terrain's own (resolution x resolution); `tilesPerSide` at least 1.
std::vector<TerrainTile> SliceTerrain(const RailwayTerrain& terrain,
                                      const std::vector<float>& heights, int tilesPerSide);

}  // namespace railmoor
