/*
 * Checks that welding a mesh's identical vertices shortens its lists without changing what is
 * drawn. Each test that compares the drawing expands the mesh into triangle corners, welds it,
 * expands it again and compares the two, so renumbered vertices do not matter but a lost attribute
 * or a reordered triangle does. A hand-made square with repeated corners is the main input. A bare
 * mesh, an empty one and a built box cover missing lists and meshes with nothing to share.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

// Every corner of every triangle with all its attributes, in drawing order.
struct Corner {
    Vector3 position, normal;
    Vector2 uv;
    Color color;
    bool operator==(const Corner&) const = default;
};

std::vector<Corner> Corners(const Mesh& m) {
    std::vector<Corner> corners;
    // An attribute list must be empty or as long as the positions, because any other is indexed by
    // vertex.
    for (uint32_t i : m.indices)
        corners.push_back({m.positions[i], m.normals.empty() ? Vector3::zero : m.normals[i],
                           m.uvs.empty() ? Vector2::zero : m.uvs[i],
                           m.colors.empty() ? Color::clear : m.colors[i]});
    return corners;
}

// A square as two triangles of three corners each, the way a kit adds faces.
Mesh UnsharedSquare() {
    Mesh m;
    // Entries 0 and 3 are the same point, as are 2 and 4, so the six entries hold four distinct
    // vertices.
    const Vector3 p[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
    for (const Vector3& v : p) {
        m.positions.push_back(v);
        m.normals.push_back(Vector3::back);
        m.uvs.push_back({v.x, v.y});
        m.colors.push_back(Color::white);
    }
    m.indices = {0, 1, 2, 3, 4, 5};
    return m;
}

TEST(MeshTest, WeldingSharesEqualCornersAndKeepsEveryTriangle) {
    Mesh m = UnsharedSquare();
    std::vector<Corner> before = Corners(m);
    uint64_t revision = m.revision();
    m.WeldIdenticalVertices();
    EXPECT_EQ(m.vertexCount(), 4u);
    EXPECT_EQ(m.normals.size(), 4u);
    EXPECT_EQ(m.uvs.size(), 4u);
    EXPECT_EQ(m.colors.size(), 4u);
    // Vertices 3 and 4 fold into 0 and 2, and the last one moves down from 5 to 3.
    EXPECT_EQ(m.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}))
        << "first uses keep their order";
    EXPECT_EQ(Corners(m), before);
    EXPECT_GT(m.revision(), revision) << "the renderer must upload the new lists";
}

TEST(MeshTest, CornersThatDifferInAnyAttributeStayApart) {
    struct Case {
        const char* name;
        void (*change)(Mesh&);
    };
    // Each change touches only vertex 3, which then no longer matches vertex 0. Vertex 4 still
    // folds into 2, so 6 vertices become 5.
    const Case cases[] = {
        {"normal", [](Mesh& m) { m.normals[3] = Vector3::forward; }},
        {"uv",
         [](Mesh& m) {
             m.uvs[3] = {0.5f, 0};
         }},
        {"colour", [](Mesh& m) { m.colors[3] = Color::red; }},
        {"negative zero",
         [](Mesh& m) {
             // As floats, -0 and 0 compare equal, so a weld using plain == would share this
             // vertex. The expected 5 demands a stricter comparison.
             m.positions[3] = {-0.0f, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        Mesh m = UnsharedSquare();
        c.change(m);
        std::vector<Corner> before = Corners(m);
        m.WeldIdenticalVertices();
        EXPECT_EQ(m.vertexCount(), 5u) << c.name;
        EXPECT_EQ(Corners(m), before) << c.name;
    }
}

TEST(MeshTest, WeldingAMeshWithoutOptionalListsOrVerticesLeavesThemEmpty) {
    Mesh bare;
    // Vertex 3 repeats vertex 1, so index 3 turns into 1 and the others stay.
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    bare.indices = {0, 1, 2, 2, 3, 0};
    bare.WeldIdenticalVertices();
    EXPECT_EQ(bare.vertexCount(), 3u);
    EXPECT_TRUE(bare.normals.empty() && bare.uvs.empty() && bare.colors.empty());
    EXPECT_EQ(bare.indices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 0}));

    Mesh empty;
    empty.WeldIdenticalVertices();
    EXPECT_EQ(empty.vertexCount(), 0u);
    EXPECT_TRUE(empty.indices.empty());
}

TEST(MeshTest, ABuiltBoxHasNothingToShare) {
    // Each face has its own normal, so its corners are not the neighbouring faces' corners.
    auto box = MeshBuilder::Box(Vector3::one);
    std::vector<Corner> before = Corners(*box);
    size_t vertices = box->vertexCount();
    box->WeldIdenticalVertices();
    EXPECT_EQ(box->vertexCount(), vertices);
    EXPECT_EQ(Corners(*box), before);
}

}  // namespace
}  // namespace engine
