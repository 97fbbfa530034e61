/*
 * Checks how a height grid is cut into tiles and how neighbouring tiles find and link to each
 * other. SliceTerrain is tested on numbers alone, with heights that encode their own column and
 * row. The neighbour tests build named tiles in a runtime: FindNeighbors goes by the row and
 * column in the object's name, while links set by hand on the component are passed to the renderer
 * during a frame. Linked tiles must then agree on the normal along their seam.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/terrain_renderer.h"
#include "game/world/terrain_neighbor.h"
#include "game/world/terrain_tiles.h"

using namespace railmoor;

namespace {

// 9 x 9 samples, 2 m cells, heights = column + 10 * row: every sample tells where it came from.
RailwayTerrain Field() {
    // Nine samples at 2 m span 16 m, so the field runs from -8 to 8 in x and from 4 to 20 in z.
    RailwayTerrain t;
    t.originX = -8;
    t.originZ = 4;
    t.cellSize = 2;
    t.resolution = 9;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            t.heights.push_back(static_cast<float>(c + 10 * r));
    return t;
}

}  // namespace

TEST(TerrainTiles, TilesShareTheirEdgeSamplesAndPadPastTheGrid) {
    RailwayTerrain t = Field();
    // 8 cells over 2 tiles a side give 4 cells, hence 5 samples and 8 m per tile, since the edge
    // sample belongs to both neighbours.
    std::vector<TerrainTile> even = SliceTerrain(t, t.heights, 2);
    ASSERT_EQ(even.size(), 4u);
    // Tiles come row by row, so index 3 is row 1, column 1. Its origin is the field's plus 8 m
    // each way: -8 + 8 = 0 and 4 + 8 = 12.
    const TerrainTile& north_east = even[3];
    EXPECT_EQ(north_east.row, 1);
    EXPECT_EQ(north_east.column, 1);
    EXPECT_EQ(north_east.resolution, 5);
    EXPECT_FLOAT_EQ(north_east.size, 8);
    EXPECT_FLOAT_EQ(north_east.originX, 0);
    EXPECT_FLOAT_EQ(north_east.originZ, 12);
    EXPECT_FLOAT_EQ(north_east.heights[0], 44) << "starts on sample (4, 4)";
    // The seam: the first tile's last column is its right neighbour's first.
    for (int j = 0; j < 5; ++j)
        EXPECT_FLOAT_EQ(even[0].heights[static_cast<size_t>(j * 5 + 4)],
                        even[1].heights[static_cast<size_t>(j * 5)]);

    // 8 cells in 3 tiles of 3 cells: the last tiles run one cell past the grid's edge.
    std::vector<TerrainTile> odd = SliceTerrain(t, t.heights, 3);
    // The cells per tile are rounded up, 8 / 3 to 3, which gives 4 samples a side.
    ASSERT_EQ(odd.size(), 9u);
    EXPECT_EQ(odd[8].resolution, 4);
    // The last tile starts on sample 6 and wants 6, 7, 8 and 9. Sample 9 does not exist, so 8 is
    // used again, and row 8, column 8 holds 88.
    EXPECT_FLOAT_EQ(odd[8].heights.back(), 88) << "the grid's corner repeated";

    EXPECT_TRUE(SliceTerrain(t, {1, 2, 3}, 2).empty()) << "heights shorter than the grid";
}

TEST(TerrainTiles, TileNamesParseOnlyWhenExact) {
    EXPECT_EQ(TerrainNeighbor::TileName(3, 7), "Main Terrain_Slice_3_7");
    struct Case {
        const char* name;
        bool parses;
        int row, column;
    };
    // The name must match from its first character to its last: a copy's suffix, a missing or
    // empty number and a shortened prefix are all refused. Row and column are not compared for
    // those, so their zeros mean nothing.
    for (Case c : std::vector<Case>{{"Main Terrain_Slice_3_7", true, 3, 7},
                                    {"Main Terrain_Slice_0_12", true, 0, 12},
                                    {"Main Terrain_Slice_3_7 (1)", false, 0, 0},
                                    {"Main Terrain_Slice_3", false, 0, 0},
                                    {"Main Terrain_Slice__7", false, 0, 0},
                                    {"Terrain_Slice_3_7", false, 0, 0}}) {
        auto index = TerrainNeighbor::ParseTileName(c.name);
        ASSERT_EQ(index.has_value(), c.parses) << c.name;
        if (index) {
            EXPECT_EQ(index->row, c.row);
            EXPECT_EQ(index->column, c.column);
        }
    }
}

class TerrainNeighborTest : public ::testing::Test {
  protected:
    // Row runs along z and column along x, 16 m a tile, so adjacent tiles touch. The renderer is
    // added and filled before the neighbour component that works with it.
    engine::TerrainRenderer* Tile(int row, int column) {
        engine::GameObject* object =
            engine::CreateGameObject(TerrainNeighbor::TileName(row, column));
        object->transform().SetPosition(
            {16.0f * static_cast<float>(column), 0, 16.0f * static_cast<float>(row)});
        auto* terrain = object->AddComponent<engine::TerrainRenderer>();
        terrain->SetHeights(9, 16, std::vector<float>(81, 0.0f));
        object->AddComponent<TerrainNeighbor>();
        return terrain;
    }
    engine::Runtime runtime;
};

TEST_F(TerrainNeighborTest, TheCornerTileFindsOnlyItsRightAndTopNeighbours) {
    engine::TerrainRenderer* corner = Tile(0, 0);
    engine::TerrainRenderer* right = Tile(0, 1);
    engine::TerrainRenderer* top = Tile(1, 0);
    // Called directly, without a frame. Right is the next column and top the next row; left and
    // bottom would need index -1, which no tile has.
    corner->GetComponent<TerrainNeighbor>()->FindNeighbors();
    EXPECT_EQ(corner->right(), right);
    EXPECT_EQ(corner->top(), top);
    EXPECT_EQ(corner->left(), nullptr);
    EXPECT_EQ(corner->bottom(), nullptr);

    // A copy named like a duplicated object keeps what it has and finds nothing.
    engine::TerrainRenderer* copy = Tile(0, 0);
    // Renamed after creation, as the helper always gives an exact name. The copy has a tile to its
    // right in the scene, so finding nothing is due to its name.
    copy->gameObject().SetName("Main Terrain_Slice_0_0 (1)");
    copy->GetComponent<TerrainNeighbor>()->FindNeighbors();
    EXPECT_EQ(copy->right(), nullptr);
}

TEST_F(TerrainNeighborTest, StartLinksTheSetNeighboursAndSeamNormalsReadAcross) {
    // The west tile is flat but for its last column at 8 m; the east tile rises from 8 m by
    // 4 m a sample. On its own each tile sees only its side of the seam.
    engine::TerrainRenderer* west = Tile(0, 0);
    engine::TerrainRenderer* east = Tile(0, 1);
    std::vector<float> step(81, 0), ramp(81, 0);
    for (int j = 0; j < 9; ++j) {
        // Index j * 9 + 8 is the last column of row j. Across the seam a row then reads 0, 8 on
        // the west and 8, 12 on the east, so a normal that sees both sides spans a rise of 12 m
        // over 4 m.
        step[static_cast<size_t>(j * 9 + 8)] = 8;
        for (int i = 0; i < 9; ++i)
            ramp[static_cast<size_t>(j * 9 + i)] = 8 + 4 * static_cast<float>(i);
    }
    west->SetHeights(9, 16, step);
    east->SetHeights(9, 16, ramp);
    // Taken before the link exists, as the baseline for the comparison below.
    engine::Vector3 unlinked = west->NormalAt(16, 8);
    // Both directions are set by hand, each tile naming the other; the frame moves them to the
    // renderers and clears the component's own field.
    west->GetComponent<TerrainNeighbor>()->right = east;
    east->GetComponent<TerrainNeighbor>()->left = west;
    runtime.Frame(0.02);
    EXPECT_EQ(west->right(), east);
    EXPECT_EQ(east->left(), west);
    EXPECT_FALSE(west->castShadows);
    EXPECT_EQ(west->GetComponent<TerrainNeighbor>()->right, nullptr) << "handed over";
    engine::Vector3 linked = west->NormalAt(16, 8);
    EXPECT_LT(linked.x, unlinked.x) << "the rising ground beyond steepens it";
    // x = 16 on the west tile and x = 0 on the east one are the same point of the seam.
    EXPECT_TRUE(linked.ApproxEquals(east->NormalAt(0, 8), 1e-5f)) << "both sides agree";

    // Destroyed at once, without a frame in between, so the west tile must already report no
    // neighbour on the next line.
    engine::DestroyImmediate(&east->gameObject());
    EXPECT_EQ(west->right(), nullptr) << "a link drops with its tile";
}
