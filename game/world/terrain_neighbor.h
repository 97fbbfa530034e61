#pragma once
// Sits on one tile of the landscape (a scene object named "Main Terrain_Slice_<row>_<column>",
// rows along z, columns along x) and links the tile's terrain to the tiles round it when it
// starts, so that lighting across the seams matches; it also applies the tiles' drawing
// settings. The links live in the terrains themselves, which drop a link when its tile goes.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class TerrainRenderer;
}

namespace railmoor {

class TerrainNeighbor : public engine::Component {
  public:
    static constexpr std::string_view kTilePrefix = "Main Terrain_Slice_";

    struct TileIndex {
        int row = 0;
        int column = 0;
    };
    static std::string TileName(int row, int column);
    // The row and column of a tile's name; none for a name that is not exactly a tile's.
    static std::optional<TileIndex> ParseTileName(std::string_view name);

    // Set by the scene before the tile starts; Start hands them to the tile's terrain and
    // forgets them.
    engine::TerrainRenderer* left = nullptr;
    engine::TerrainRenderer* top = nullptr;
    engine::TerrainRenderer* right = nullptr;
    engine::TerrainRenderer* bottom = nullptr;

    void Start() override;
    // Links the tile to the tiles named after its row and column +- 1; a side with no such
    // tile stays unlinked. A tile whose own name does not parse keeps its links, with one
    // warning line.
    void FindNeighbors();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
