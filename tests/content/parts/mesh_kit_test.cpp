#include "content/parts/mesh_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/parts/outlines.h"
#include "engine/math/mathf.h"

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using railmoor::parts::LoftSection;
using railmoor::parts::MeshKit;

namespace {

constexpr float kPi = engine::Mathf::kPi;

// Volume enclosed by a closed mesh whose triangles face outwards (divergence theorem); an open
// or inside-out mesh gives the wrong value or a negative one.
double SignedVolume(const Mesh& mesh) {
    double volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                c = mesh.positions[mesh.indices[i + 2]];
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
    }
    return volume;
}

// Every triangle faces the side its vertex normals point to.
void ExpectTrianglesFaceTheirNormals(const Mesh& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        Vector3 face = Vector3::Cross(mesh.positions[b] - mesh.positions[a],
                                      mesh.positions[c] - mesh.positions[a]);
        Vector3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        ASSERT_GT(Vector3::Dot(face, n), 0) << "triangle " << i / 3;
    }
}

double PolygonArea(const std::vector<Vector2>& outline) {
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
        area += (p.x * q.y - q.x * p.y) / 2.0;
    }
    return area;
}

}  // namespace

TEST(MeshKitTest, PlacedBoxesMakeOneMeshWithTheirColoursAndBounds) {
    MeshKit kit;
    Color red{0.5f, 0.1f, 0.1f, 1};
    kit.Box({0, 1, 0}, {2, 2, 4}, red);
    kit.Box({0, 0.5f, 5}, {1, 1, 1}, engine::Quaternion::Euler(0, 45, 0), Color::white);
    auto mesh = kit.Build("Test");
    EXPECT_EQ(mesh->name, "Test");
    EXPECT_EQ(mesh->vertexCount(), 48u);
    ASSERT_EQ(mesh->colors.size(), mesh->vertexCount());
    EXPECT_EQ(mesh->colors.front(), red);
    EXPECT_EQ(mesh->colors.back(), Color::white);
    // The turned unit cube reaches sqrt(2)/2 along z from its centre.
    EXPECT_NEAR(mesh->bounds.Min().z, -2, 1e-5f);
    EXPECT_NEAR(mesh->bounds.Max().z, 5 + std::sqrt(2.0f) / 2, 1e-5f);
    EXPECT_NEAR(SignedVolume(*mesh), 2 * 2 * 4 + 1, 1e-4);
}

TEST(MeshKitTest, ClosedShapesEncloseTheirVolumeFacingOutwards) {
    struct Case {
        const char* name;
        void (*build)(MeshKit&);
        double volume;
        double tolerance;
    };
    const int n = 64;
    // A regular n-gon of radius 1 has area n/2 sin(2 pi / n).
    double polygon = n / 2.0 * std::sin(2 * kPi / n);
    const Case cases[] = {
        {"cylinder along x",
         [](MeshKit& k) {
             k.Cylinder({-1, 2, 3}, {1, 2, 3}, 1, Color::white, 64);
         },
         polygon * 2, 1e-4},
        {"cylinder across the axes",
         [](MeshKit& k) {
             k.Cylinder({0, 0, 0}, {1, 1, 1}, 0.5f, Color::white, 64);
         },
         polygon * 0.25 * std::sqrt(3.0), 1e-4},
        {"sphere",
         [](MeshKit& k) {
             k.Sphere({1, 1, 1}, 2, Color::white, 48);
         },
         4.0 / 3 * kPi * 8, 4.0 / 3 * kPi * 8 * 0.02},
        {"square prism",
         [](MeshKit& k) {
             const Vector2 square[] = {{-1, 0}, {1, 0}, {1, 2}, {-1, 2}};
             k.Prism(square, -3, 2, Color::white);
         },
         2 * 2 * 5, 1e-4},
        // A square frustum from side 2 to side 1 over height 3: h/3 (A1 + A2 + sqrt(A1 A2)).
        {"tapered loft",
         [](MeshKit& k) {
             const Vector2 square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
             const LoftSection sections[] = {{0, {1, 1}, {0, 0}}, {3, {0.5f, 0.5f}, {0, 0}}};
             k.Loft(square, sections, Color::white);
         },
         3.0 / 3 * (4 + 1 + 2), 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshKit kit;
        c.build(kit);
        auto mesh = kit.Build(c.name);
        EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.tolerance);
        ExpectTrianglesFaceTheirNormals(*mesh);
    }
}

TEST(MeshKitTest, LatheShadesGentleTurnsSmoothAndCornersHard) {
    MeshKit kit;
    const Vector2 profile[] = {{0, 0}, {0, 1}, {2, 1}, {2, 0}};
    kit.Lathe({0, 0, 0}, Vector3::up, profile, Color::white, 32);
    auto mesh = kit.Build("Drum");
    // The side's normals are horizontal, the caps' vertical: nothing in between at the rims.
    for (size_t i = 0; i < mesh->vertexCount(); ++i) {
        float ny = std::abs(mesh->normals[i].y);
        EXPECT_TRUE(ny < 1e-4f || ny > 1 - 1e-4f) << "vertex " << i;
    }
    MeshKit round;
    round.Sphere({0, 0, 0}, 1, Color::white, 24);
    auto sphere = round.Build("Ball");
    // Smooth quads share their corners with their neighbours: the finished mesh keeps each once.
    EXPECT_LT(sphere->vertexCount(), round.vertexCount() / 3);
    for (size_t i = 0; i < sphere->vertexCount(); ++i) {
        Vector3 radial = sphere->positions[i].Normalized();
        EXPECT_GT(Vector3::Dot(radial, sphere->normals[i]), 0.95f) << "vertex " << i;
    }
}

TEST(MeshKitTest, AFrameMovesEveryLaterPiece) {
    MeshKit kit;
    kit.SetFrame(railmoor::parts::At({10, 0, 0}, engine::Quaternion::Euler(0, 90, 0)));
    kit.Box({0, 0, 1}, {1, 1, 1}, Color::white);  // local +z is world +x after the turn
    auto mesh = kit.Build("Moved");
    EXPECT_NEAR(mesh->bounds.center.x, 11, 1e-5f);
    EXPECT_NEAR(mesh->bounds.center.z, 0, 1e-5f);
    ExpectTrianglesFaceTheirNormals(*mesh);
}

TEST(MeshKitTest, AKitThatDoesNotRecordStaysEmpty) {
    MeshKit kit;
    kit.SetRecording(false);
    kit.Box({0, 0, 0}, {1, 1, 1}, Color::white);
    kit.Cylinder({0, 0, 0}, {0, 1, 0}, 1, Color::white);
    EXPECT_TRUE(kit.empty());
}

TEST(OutlinesTest, RunCounterClockwiseWithTheExpectedArea) {
    using namespace railmoor::parts;
    // Two rounded top corners of radius r take (1 - pi/4) r^2 each from the rectangle; with
    // polygonal corners of k segments the loss is r^2 (1 - k/2 sin(pi/2k)) each.
    constexpr int k = 8;
    double corner = 0.5 * 0.5 * (1 - k / 2.0 * std::sin(kPi / (2 * k)));
    EXPECT_NEAR(PolygonArea(RoundedRect(3, 2, 0.5f, 0, k)), 6 - 2 * corner, 1e-5);
    EXPECT_NEAR(PolygonArea(CircleOutline(1, 32)), 16 * std::sin(2 * kPi / 32), 1e-5);
    // Half an ellipse over its chord: pi a b / 2, polygonal.
    double arch = PolygonArea(RoofOutline(2, 0.5f, 64));
    EXPECT_NEAR(arch, kPi * 1 * 0.5 / 2, 0.005);
    EXPECT_GT(PolygonArea(ArchedOutline(3, 2, 0.5f)), 6);
}
