/*
 * Turns the line's plan and rail heights into collision meshes and platform markers in the active
 * scene. BuildCorridorScene walks the profile once, collecting six polylines with one point per
 * sample, and AddRibbon joins them in pairs into the bed and the two walls. Because the six lists
 * grow together, the points joined across a ribbon belong to the same sample.
 */
#include "tools/route_generator/corridor_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/mesh_collider.h"

namespace railmoor::routegen {
namespace {

using engine::Vector3;

constexpr int kGroundLayer = 10;
constexpr int kPathLayer = 11;
// The bed is wider than the corridor so that the walk's ground rays always find it.
constexpr float kBedHalfWidth = 3.5f;
// Less than the bed's half-width, so the bed reaches 1 m beyond each wall.
constexpr float kWallOffset = 2.5f;
// With kWallAbove this makes a wall 7 m tall, starting below the bed so that no gap opens at its
// foot.
constexpr float kWallBelow = 3;
constexpr float kWallAbove = 4;

// A closed ribbon of quads between two polylines of the same length.
void AddRibbon(const char* name, int layer, const std::vector<Vector3>& a,
               const std::vector<Vector3>& b) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const int n = static_cast<int>(a.size());
    // Point i of a becomes vertex 2i and point i of b vertex 2i + 1. The modulo joins the last
    // pair to the first: with four points, i = 3 gives triangles 6, 7, 0 and 0, 7, 1. Both lists
    // must be equally long, since only a's size is used.
    for (int i = 0; i < n; ++i) {
        vertices.push_back(a[i]);
        vertices.push_back(b[i]);
        int j = (i + 1) % n;
        triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
    }
    engine::GameObject* object = engine::CreateGameObject(name);
    object->SetLayer(layer);
    object->AddComponent<engine::MeshCollider>()->SetMesh(std::move(vertices),
                                                          std::move(triangles));
}

}  // namespace

engine::GameObject* BuildCorridorScene(const LineDesign& line, const LineProfile& profile,
                                       const PlatformMarkers& markers) {
    std::vector<Vector3> bedLeft, bedRight, leftLow, leftHigh, rightLow, rightHigh;
    for (int i = 0; i < profile.count(); ++i) {
        PlanPose pose = line.At(i * profile.step);
        Vector3 centre{static_cast<float>(pose.x), static_cast<float>(profile.rail[i]),
                       static_cast<float>(pose.z)};
        // A level unit vector across the track: heading 0 gives +x and a quarter turn gives -z.
        // With no vertical part, the bed stays flat from side to side even on a gradient.
        Vector3 right{static_cast<float>(std::cos(pose.heading)), 0,
                      static_cast<float>(-std::sin(pose.heading))};
        bedLeft.push_back(centre - right * kBedHalfWidth);
        bedRight.push_back(centre + right * kBedHalfWidth);
        Vector3 left = centre - right * kWallOffset, rightSide = centre + right * kWallOffset;
        leftLow.push_back(left + Vector3::down * kWallBelow);
        leftHigh.push_back(left + Vector3::up * kWallAbove);
        rightLow.push_back(rightSide + Vector3::down * kWallBelow);
        rightHigh.push_back(rightSide + Vector3::up * kWallAbove);
    }
    AddRibbon("TrackBed", kGroundLayer, bedLeft, bedRight);
    AddRibbon("CorridorLeft", kPathLayer, leftLow, leftHigh);
    AddRibbon("CorridorRight", kPathLayer, rightLow, rightHigh);

    engine::GameObject* points = engine::CreateGameObject("StationParkingPoints");
    // Both markers of a city get the same name, so only the order of creation, first and then
    // second, tells them apart.
    for (int k = 0; k < kCityCount; ++k) {
        for (const Vector3& at : {markers[k].first, markers[k].second}) {
            engine::GameObject* marker =
                engine::CreateGameObject("Platform" + std::to_string(k), &points->transform());
            marker->transform().SetPosition(at);
        }
    }
    return points;
}

}  // namespace railmoor::routegen
