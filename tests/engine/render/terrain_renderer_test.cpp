/*
 * Builds small height fields and checks what the terrain derives from them: heights and normals at
 * a point, chunk bounds, the level of detail for a distance, and the chunk meshes. Most tests
 * start from MakeSlope, a plane that rises along x only, so that expected values can be worked out
 * by hand. The quality level is shared state that scales the detail distances, so the fixture sets
 * it before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/quality_settings.h"
#include "engine/render/terrain_renderer.h"

using namespace engine;

namespace {

class TerrainTest : public ::testing::Test {
  protected:
    void SetUp() override { QualitySettings::SetQualityLevel(3); }  // terrain detail 1
    void TearDown() override { QualitySettings::Reset(); }

    // 65 x 65 samples over 128 m: 2 m cells, two chunks of 32 cells per side.
    TerrainRenderer* MakeSlope() {
        // Samples go in row by row, with x running fastest. Sample ix lies at x = 2 * ix and is
        // 0.5 * ix high, so the field climbs from 0 at x = 0 to 32 at x = 128.
        terrain = CreateGameObject("Terrain")->AddComponent<TerrainRenderer>();
        std::vector<float> heights;
        for (int iz = 0; iz < 65; ++iz)
            for (int ix = 0; ix < 65; ++ix)
                heights.push_back(0.5f * static_cast<float>(ix));
        terrain->SetHeights(65, 128, heights);
        return terrain;
    }

    Runtime runtime;
    TerrainRenderer* terrain = nullptr;
};

}  // namespace

TEST_F(TerrainTest, HeightIsBilinearBetweenSamplesAndClampedAtTheEdges) {
    terrain = CreateGameObject("Terrain")->AddComponent<TerrainRenderer>();
    terrain->SetHeights(2, 10, {0, 10, 20, 40});  // corners (0,0) (10,0) (0,10) (10,10)
    EXPECT_FLOAT_EQ(terrain->HeightAt(0, 0), 0);
    EXPECT_FLOAT_EQ(terrain->HeightAt(5, 0), 5);
    EXPECT_FLOAT_EQ(terrain->HeightAt(0, 5), 10);
    // (0 + 10 + 20 + 40) / 4 = 17.5.
    EXPECT_FLOAT_EQ(terrain->HeightAt(5, 5), 17.5f);  // the mean of the four corners
    EXPECT_FLOAT_EQ(terrain->HeightAt(-50, 100), 20) << "clamped to the corner (0, 10)";
    terrain->transform().SetPosition({100, 3, 0});
    // World x 105 is local x 5, where the field is 5 high; adding the object's y of 3 gives 8. The
    // 999 plays no part in the result.
    EXPECT_FLOAT_EQ(terrain->SampleHeight({105, 999, 0}), 8) << "world height includes the object";
}

TEST_F(TerrainTest, NormalsLeanAgainstTheSlope) {
    MakeSlope();  // rises 0.5 m per 2 m along x
    // The slope is 0.5 / 2 = 0.25, so the normal before scaling is (-0.25, 1, 0): it tips towards
    // the low side.
    Vector3 n = terrain->NormalAt(40, 40);
    Vector3 expected = Vector3{-0.25f, 1, 0}.Normalized();
    EXPECT_TRUE(n.ApproxEquals(expected, 1e-5f));
}

TEST_F(TerrainTest, ChunksCoverTheFieldWithTheirHeightRange) {
    MakeSlope();
    ASSERT_EQ(terrain->chunksPerSide(), 2);
    ASSERT_EQ(terrain->chunkCount(), 4);
    // Chunks are numbered along x first and then along z, so 1 is the neighbour in x and 2 the
    // neighbour in z. Chunk 1 covers samples 32 to 64 in x, hence heights 16 to 32.
    Bounds east = terrain->ChunkBounds(1);  // x from 64 m to 128 m
    EXPECT_TRUE(east.Min().ApproxEquals({64, 16, 0}));
    EXPECT_TRUE(east.Max().ApproxEquals({128, 32, 64}));
    Bounds north_west = terrain->ChunkBounds(2);
    EXPECT_TRUE(north_west.Min().ApproxEquals({0, 0, 64}));
    EXPECT_TRUE(north_west.Max().ApproxEquals({64, 16, 128}));
}

TEST_F(TerrainTest, FartherChunksUseCoarserLevels) {
    MakeSlope();
    EXPECT_EQ(terrain->maxLod(), 5) << "32 cells halve 5 times";
    struct Case {
        float distance;
        int lod;
    };
    // 150 m still belongs to level 0 and 151 m to level 1, which pins the first switch between
    // them.
    for (Case c : std::vector<Case>{{0, 0}, {150, 0}, {151, 1}, {400, 2}, {1000, 3}, {5000, 4}})
        EXPECT_EQ(terrain->LodForDistance(c.distance), c.lod) << c.distance;
    QualitySettings::SetQualityLevel(5);  // terrain detail 2: every distance doubles
    // With the distances doubled, 151 m counts like 75.5 m and stays at level 0, while 301 m
    // counts like 150.5 m and has just passed the first switch.
    EXPECT_EQ(terrain->LodForDistance(151), 0);
    EXPECT_EQ(terrain->LodForDistance(301), 1);
}

TEST_F(TerrainTest, ChunkMeshesHaveOneVertexPerKeptSampleAndSkirtsOnEveryEdge) {
    MakeSlope();
    struct Case {
        int lod;
        size_t vertices, triangles;
    };
    // Level 0: 33 x 33 samples, 32 x 32 x 2 triangles; each of the 4 skirts adds 2 vertices
    // and 4 triangles (both windings) per edge segment. Level 1 keeps 17 x 17 samples.
    const std::vector<Case> cases = {
        {0, 33 * 33 + 4 * 32 * 2, 32 * 32 * 2 + 4 * 32 * 4},
        {1, 17 * 17 + 4 * 16 * 2, 16 * 16 * 2 + 4 * 16 * 4},
        {5, 2 * 2 + 4 * 1 * 2, 1 * 1 * 2 + 4 * 1 * 4},
    };
    // Worked out, level 0 has 1345 vertices and 2560 triangles, level 1 has 417 and 768, and level
    // 5, a single cell with its skirts, has 12 and 18.
    for (const Case& c : cases) {
        const Mesh& mesh = *terrain->ChunkMesh(3, c.lod);
        EXPECT_EQ(mesh.vertexCount(), c.vertices) << c.lod;
        EXPECT_EQ(mesh.triangleCount(), c.triangles) << c.lod;
        EXPECT_EQ(mesh.colors.size(), mesh.vertexCount());
        // The top surface comes first and faces up.
        size_t surface = static_cast<size_t>(32 >> c.lod) * static_cast<size_t>(32 >> c.lod) * 2;
        for (size_t t = 0; t < surface; ++t) {
            const Vector3& a = mesh.positions[mesh.indices[3 * t]];
            const Vector3& b = mesh.positions[mesh.indices[3 * t + 1]];
            const Vector3& d = mesh.positions[mesh.indices[3 * t + 2]];
            // The cross product of two edges points to the side the winding faces, so a positive y
            // means the triangle is seen from above. Skirt triangles come after the surface and
            // are not checked here.
            ASSERT_GT(Vector3::Cross(b - a, d - a).y, 0) << "lod " << c.lod << " triangle " << t;
        }
    }
    EXPECT_EQ(terrain->ChunkMesh(3, 1).get(), terrain->ChunkMesh(3, 1).get()) << "built once";
}

TEST_F(TerrainTest, NewHeightsDropTheBuiltChunks) {
    MakeSlope();
    // Chunk 0 ends at sample 32, so its top on the slope is 16, well away from the new height of
    // 50. Building the mesh before the heights change is what makes a stale copy show up.
    float before = terrain->ChunkMesh(0, 0)->bounds.Max().y;
    terrain->SetHeights(65, 128, std::vector<float>(65 * 65, 50.0f));
    EXPECT_NE(terrain->ChunkMesh(0, 0)->bounds.Max().y, before);
    EXPECT_FLOAT_EQ(terrain->ChunkMesh(0, 0)->bounds.Max().y, 50);
}
