#pragma once
// Procedural meshes centred on the origin, with outward normals, texture coordinates and hard
// edges where faces meet at an angle.
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace engine::MeshBuilder {

// 24 vertices, 12 triangles.
std::shared_ptr<Mesh> Box(const Vector3& size);
// Axis along y, from -height/2 to +height/2; caps add a disc at each end.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool caps = true);
// Base disc at -height/2, apex at +height/2.
std::shared_ptr<Mesh> Cone(float radius, float height, int segments);
// Longitude segments around y, latitude bands from pole to pole.
std::shared_ptr<Mesh> Sphere(float radius, int longitude, int latitude);
// Flat in xz facing +y, split into cells; uv spans 0..1 over the whole plane.
std::shared_ptr<Mesh> Plane(float width, float depth, int cellsX = 1, int cellsZ = 1);

struct ExtrudeOptions {
    bool closedPath = false;      // the last point joins the first (a loop of track)
    float uvMetresPerRepeat = 1;  // v grows by 1 every this many metres along the path
};
// Sweeps a cross-section along a path. The profile is in the path's frame (x to the right of
// travel, y up); each profile edge is a flat strip facing the right of the profile's own
// direction of travel, so a counter-clockwise outline faces outwards. Frames keep y as close to
// world up as the path allows, as a railway does.
std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& profile, const std::vector<Vector3>& path,
                              const ExtrudeOptions& options = {});

}  // namespace engine::MeshBuilder
