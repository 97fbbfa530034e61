#include "game/world/railway_corridor.h"

#include <string>

#include "engine/physics/mesh_collider.h"
#include "game/track/track_path_source.h"

namespace railmoor {
namespace {

using engine::Vector3;

constexpr int kGroundLayer = 10;
constexpr int kPathLayer = 11;
// The bed is wider than the corridor so that the walk's ground rays always find it; the walls
// reach below and above the rails far enough for the side rays cast at rail level.
constexpr float kBedHalfWidth = 3.5f;
constexpr float kWallOffset = 2.5f;
constexpr float kWallBelow = 3;
constexpr float kWallAbove = 4;

// A closed band of quads between two polylines of the same length.
void AddBand(const char* name, int layer, const std::vector<Vector3>& a,
             const std::vector<Vector3>& b) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
        vertices.push_back(a[static_cast<size_t>(i)]);
        vertices.push_back(b[static_cast<size_t>(i)]);
        int j = (i + 1) % n;
        triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
    }
    engine::GameObject* object = engine::CreateGameObject(name);
    object->SetLayer(layer);
    object->AddComponent<engine::MeshCollider>()->SetMesh(std::move(vertices),
                                                          std::move(triangles));
}

}  // namespace

engine::GameObject* BuildRailwayCorridor(
    const std::vector<Vector3>& centreLine,
    const std::vector<std::pair<Vector3, Vector3>>& platformMarkers) {
    std::vector<Vector3> bedLeft, bedRight, leftLow, leftHigh, rightLow, rightHigh;
    const std::size_t n = centreLine.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& centre = centreLine[i];
        // Square to the line seen from above, halfway between the segments either side.
        Vector3 along = centreLine[(i + 1) % n] - centreLine[(i + n - 1) % n];
        Vector3 right = Vector3{along.z, 0, -along.x}.Normalized();
        bedLeft.push_back(centre - right * kBedHalfWidth);
        bedRight.push_back(centre + right * kBedHalfWidth);
        Vector3 left = centre - right * kWallOffset, rightSide = centre + right * kWallOffset;
        leftLow.push_back(left + Vector3::down * kWallBelow);
        leftHigh.push_back(left + Vector3::up * kWallAbove);
        rightLow.push_back(rightSide + Vector3::down * kWallBelow);
        rightHigh.push_back(rightSide + Vector3::up * kWallAbove);
    }
    AddBand("TrackBed", kGroundLayer, bedLeft, bedRight);
    AddBand("CorridorLeft", kPathLayer, leftLow, leftHigh);
    AddBand("CorridorRight", kPathLayer, rightLow, rightHigh);

    engine::GameObject* points = engine::CreateGameObject(kStationPointsName);
    for (std::size_t k = 0; k < platformMarkers.size(); ++k) {
        for (const Vector3& at : {platformMarkers[k].first, platformMarkers[k].second}) {
            engine::GameObject* marker =
                engine::CreateGameObject("Platform" + std::to_string(k), &points->transform());
            marker->transform().SetPosition(at);
        }
    }
    return points;
}

}  // namespace railmoor
