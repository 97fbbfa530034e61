#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

using namespace engine;

namespace {

Vector3 FaceNormal(const Mesh& m, size_t t) {
    const Vector3& a = m.positions[m.indices[3 * t]];
    const Vector3& b = m.positions[m.indices[3 * t + 1]];
    const Vector3& c = m.positions[m.indices[3 * t + 2]];
    return Vector3::Cross(b - a, c - a);
}

Vector3 Centroid(const Mesh& m, size_t t) {
    Vector3 sum;
    for (int k = 0; k < 3; ++k)
        sum += m.positions[m.indices[3 * t + static_cast<size_t>(k)]];
    return sum / 3.0f;
}

// Every triangle has area, faces away from `inside`, and agrees with its vertices' normals.
void ExpectClosedOutward(const Mesh& m, const Vector3& inside, const std::string& name) {
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        Vector3 n = FaceNormal(m, t);
        ASSERT_GT(n.Magnitude(), 1e-6f) << name << " triangle " << t << " has no area";
        EXPECT_GT(Vector3::Dot(n, Centroid(m, t) - inside), 0) << name << " triangle " << t;
        for (int k = 0; k < 3; ++k) {
            const Vector3& vn = m.normals[m.indices[3 * t + static_cast<size_t>(k)]];
            EXPECT_GT(Vector3::Dot(vn, n), 0) << name << " triangle " << t << " vertex " << k;
        }
    }
}

void ExpectWellFormed(const Mesh& m, const std::string& name) {
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    ASSERT_EQ(m.uvs.size(), m.positions.size()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    for (uint32_t i : m.indices)
        ASSERT_LT(i, m.positions.size()) << name;
    for (const Vector3& n : m.normals)
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f) << name;
}

}  // namespace

TEST(MeshBuilderTest, ClosedSolidsHaveTheExpectedCountsBoundsAndOutwardFaces) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Mesh>()> build;
        size_t vertices, triangles;
        Vector3 extents;
    };
    // Counts worked out per part: a cylinder side of 8 segments has 9 columns of 2 vertices and
    // 16 triangles, each cap a centre and 9 rim vertices with 8 triangles; a cone's side keeps
    // only one triangle per segment; a sphere of 8 x 6 has 9 x 7 vertices and drops the 8
    // triangles that would have no area at each pole, 2 * 8 * 6 - 16 = 80.
    const std::vector<Case> cases = {
        {"box",
         [] {
             return MeshBuilder::Box({2, 4, 6});
         },
         24,
         12,
         {1, 2, 3}},
        {"cylinder", [] { return MeshBuilder::Cylinder(1, 2, 8); }, 38, 32, {1, 1, 1}},
        {"cone", [] { return MeshBuilder::Cone(1.5f, 3, 8); }, 28, 16, {1.5f, 1.5f, 1.5f}},
        {"sphere", [] { return MeshBuilder::Sphere(2, 8, 6); }, 63, 80, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        auto mesh = c.build();
        ExpectWellFormed(*mesh, c.name);
        EXPECT_EQ(mesh->vertexCount(), c.vertices) << c.name;
        EXPECT_EQ(mesh->triangleCount(), c.triangles) << c.name;
        EXPECT_TRUE(mesh->bounds.center.ApproxEquals(Vector3::zero)) << c.name;
        EXPECT_TRUE(mesh->bounds.extents.ApproxEquals(c.extents, 1e-5f)) << c.name;
        ExpectClosedOutward(*mesh, Vector3::zero, c.name);
    }
}

TEST(MeshBuilderTest, CylinderWithoutCapsIsOnlyItsSide) {
    auto mesh = MeshBuilder::Cylinder(0.5f, 1, 6, false);
    EXPECT_EQ(mesh->vertexCount(), 14u);
    EXPECT_EQ(mesh->triangleCount(), 12u);
    for (const Vector3& n : mesh->normals)
        EXPECT_NEAR(n.y, 0, 1e-6f) << "side normals are level";
}

TEST(MeshBuilderTest, ConeSideNormalsLeanUpByTheSlope) {
    // Radius 1 over height 2: the side rises 2 for every 1 it comes in, so its normal is
    // (2, 1) / sqrt(5) in the plane through the axis.
    auto mesh = MeshBuilder::Cone(1, 2, 4);
    EXPECT_NEAR(mesh->normals[0].x, 2 / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(mesh->normals[0].y, 1 / std::sqrt(5.0f), 1e-5f);
}

TEST(MeshBuilderTest, PlaneIsAGridFacingUp) {
    auto mesh = MeshBuilder::Plane(4, 2, 4, 2);
    ExpectWellFormed(*mesh, "plane");
    EXPECT_EQ(mesh->vertexCount(), 15u);
    EXPECT_EQ(mesh->triangleCount(), 16u);
    EXPECT_TRUE(mesh->bounds.extents.ApproxEquals({2, 0, 1}));
    for (size_t t = 0; t < mesh->triangleCount(); ++t) {
        Vector3 n = FaceNormal(*mesh, t);
        EXPECT_NEAR(n.Normalized().y, 1, 1e-6f) << "triangle " << t;
        // Each cell is 1 x 1 metre, so each half-cell triangle has area 0.5.
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f) << "twice the area";
    }
    EXPECT_EQ(mesh->uvs.front(), (Vector2{0, 0}));
    EXPECT_EQ(mesh->uvs.back(), (Vector2{1, 1}));
}

TEST(MeshBuilderTest, ExtrudedSquareFacesAwayFromThePath) {
    const std::vector<Vector2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    auto mesh = MeshBuilder::Extrude(square, path, {false, 5});
    ExpectWellFormed(*mesh, "extrusion");
    // Four sides, each 2 vertices per path point and 2 triangles per path segment.
    EXPECT_EQ(mesh->vertexCount(), 4u * 2u * 3u);
    EXPECT_EQ(mesh->triangleCount(), 4u * 2u * 2u);
    EXPECT_TRUE(mesh->bounds.center.ApproxEquals({0, 0, 5}));
    EXPECT_TRUE(mesh->bounds.extents.ApproxEquals({1, 1, 5}));
    for (size_t t = 0; t < mesh->triangleCount(); ++t) {
        Vector3 c = Centroid(*mesh, t);
        EXPECT_GT(Vector3::Dot(FaceNormal(*mesh, t), Vector3{c.x, c.y, 0}), 0) << "triangle " << t;
    }
    // The first side runs along the bottom edge: it faces down.
    EXPECT_TRUE(mesh->normals[0].ApproxEquals(Vector3::down));
    EXPECT_NEAR(mesh->uvs.back().y, 2.0f, 1e-6f) << "10 m at 5 m per repeat";
}

TEST(MeshBuilderTest, ExtrusionAlongATurnKeepsItsProfileLevel) {
    // A flat strip, like ballast, swept round a right-hand bend.
    const std::vector<Vector2> strip = {{1, 0}, {-1, 0}};
    const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    auto mesh = MeshBuilder::Extrude(strip, path);
    for (const Vector3& p : mesh->positions)
        EXPECT_NEAR(p.y, 0, 1e-5f);
    for (const Vector3& n : mesh->normals)
        EXPECT_TRUE(n.ApproxEquals(Vector3::up)) << "faces up";
    // At the start the strip lies across the direction of travel, +z: along x.
    EXPECT_TRUE(mesh->positions[0].ApproxEquals({1, 0, 0}));
    EXPECT_TRUE(mesh->positions[1].ApproxEquals({-1, 0, 0}));
    // At the end, travelling +x, to the right is -z.
    EXPECT_TRUE(mesh->positions[4].ApproxEquals({10, 0, 9}));
}

TEST(MeshBuilderTest, ClosedPathJoinsItsEndToItsStart) {
    const std::vector<Vector2> strip = {{0.5f, 0}, {-0.5f, 0}};
    const std::vector<Vector3> loop = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    auto open_mesh = MeshBuilder::Extrude(strip, loop);
    auto closed_mesh = MeshBuilder::Extrude(strip, loop, {true, 1});
    EXPECT_EQ(open_mesh->triangleCount(), 6u);
    EXPECT_EQ(closed_mesh->triangleCount(), 8u) << "one more segment back to the start";
    EXPECT_TRUE(closed_mesh->positions.back().ApproxEquals(closed_mesh->positions[1]));
    EXPECT_NEAR(closed_mesh->uvs.back().y, 40, 1e-4f) << "the loop is 40 m round";
}

TEST(MeshBuilderTest, DegenerateInputsGiveAnEmptyMesh) {
    EXPECT_EQ(MeshBuilder::Extrude({{0, 0}}, {{0, 0, 0}, {0, 0, 1}})->vertexCount(), 0u);
    EXPECT_EQ(MeshBuilder::Extrude({{0, 0}, {1, 0}}, {{0, 0, 0}})->vertexCount(), 0u);
    EXPECT_EQ(MeshBuilder::Cylinder(1, 1, 1)->triangleCount(),
              MeshBuilder::Cylinder(1, 1, 3)->triangleCount())
        << "fewer than 3 segments means 3";
}

TEST(MeshTest, RecalculateNormalsAveragesFacesByArea) {
    // Two triangles meeting at a right angle along the z axis: one in the floor (y = 0), one
    // in the wall (x = 0), the wall twice as big.
    Mesh m;
    m.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 2, 0}};
    m.indices = {0, 1, 2, 0, 1, 3};
    m.RecalculateNormals();
    EXPECT_TRUE(m.normals[2].ApproxEquals(Vector3::up)) << "only in the floor";
    EXPECT_TRUE(m.normals[3].ApproxEquals(Vector3::left)) << "only in the wall";
    // Shared: floor normal (0, 1, 0) with area 0.5, wall (-1, 0, 0) with area 1.
    Vector3 shared = Vector3{-2, 1, 0} / std::sqrt(5.0f);
    EXPECT_TRUE(m.normals[0].ApproxEquals(shared));
    EXPECT_TRUE(m.normals[1].ApproxEquals(shared));
}

TEST(MeshTest, BoundsAndRevisionFollowEdits) {
    Mesh m;
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds, Bounds{});
    uint64_t before = m.revision();
    m.positions = {{-1, 2, 3}, {4, -5, 6}};
    m.RecalculateBounds();
    EXPECT_GT(m.revision(), before);
    EXPECT_EQ(m.bounds.Min(), (Vector3{-1, -5, 3}));
    EXPECT_EQ(m.bounds.Max(), (Vector3{4, 2, 6}));
}

TEST(MeshTest, AppendShiftsIndicesAndFillsMissingAttributes) {
    auto box = MeshBuilder::Box(Vector3::one);
    Mesh coloured;
    coloured.positions = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
    coloured.colors = {Color::red, Color::red, Color::red};
    coloured.indices = {0, 1, 2};
    Mesh combined = *box;
    combined.Append(coloured);
    EXPECT_EQ(combined.vertexCount(), 27u);
    EXPECT_EQ(combined.triangleCount(), 13u);
    EXPECT_EQ(combined.indices.back(), 26u);
    ASSERT_EQ(combined.colors.size(), 27u);
    EXPECT_EQ(combined.colors.front(), Color::white) << "the box had no colours";
    EXPECT_EQ(combined.colors.back(), Color::red);
    EXPECT_EQ(combined.normals.size(), 27u);
    EXPECT_EQ(combined.bounds.Max(), (Vector3{6, 6, 5}));
}
