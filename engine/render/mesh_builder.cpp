/*
 * Builds meshes from code by appending vertices and triangles to a fresh mesh and passing it
 * through one finishing step that names it, trims it and computes its bounds. Cylinders and cones
 * are put together from shared side and disc helpers; the other shapes lay out their own vertices.
 * Vertices are duplicated wherever two faces need different normals or a texture seam needs two
 * coordinates. The order of each triangle's corners decides which side is visible, so it has to
 * agree with the normals written beside it.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine::MeshBuilder {
namespace {

uint32_t Index(size_t i) {
    return static_cast<uint32_t>(i);
}

void Triangle(Mesh& mesh, size_t a, size_t b, size_t c) {
    mesh.indices.insert(mesh.indices.end(), {Index(a), Index(b), Index(c)});
}

// Grows three lists together so they stay one entry per position, and returns the new vertex's
// index for use in triangles. Colours are left empty.
size_t AddVertex(Mesh& mesh, const Vector3& p, const Vector3& n, const Vector2& uv) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv);
    return mesh.positions.size() - 1;
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    // Built by appending: the lists keep no spare room once done.
    mesh->positions.shrink_to_fit();
    mesh->normals.shrink_to_fit();
    mesh->uvs.shrink_to_fit();
    mesh->colors.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    mesh->RecalculateBounds();
    return mesh;
}

// A disc at height y facing up or down, its rim on the circle of `radius`.
void Disc(Mesh& mesh, float radius, float y, int segments, bool facing_up) {
    Vector3 n = facing_up ? Vector3::up : Vector3::down;
    size_t centre = AddVertex(mesh, {0, y, 0}, n, {0.5f, 0.5f});
    // The rim's first point is repeated at the end, so the last triangle can use rim + 1 without
    // wrapping round: 8 segments make 9 rim vertices and the centre.
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        float c = std::cos(a), s = std::sin(a);
        AddVertex(mesh, {radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int i = 0; i < segments; ++i) {
        size_t rim = centre + 1 + static_cast<size_t>(i);
        // Angles run from +x towards +z, so taking the later rim point first makes the cross
        // product point up; the other order points down.
        if (facing_up)
            Triangle(mesh, centre, rim + 1, rim);
        else
            Triangle(mesh, centre, rim, rim + 1);
    }
}

// The side of a cylinder or cone: a column of two vertices per angle step, the seam doubled so
// that u can run 0..1.
void Side(Mesh& mesh, float bottom_radius, float top_radius, float height, int segments) {
    float half = height * 0.5f;
    size_t first = mesh.positions.size();
    // The side leans in by the radius change over the height; its normal tilts up to match.
    float lean = bottom_radius - top_radius;
    for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(segments);
        float a = 2 * Mathf::kPi * u;
        float c = std::cos(a), s = std::sin(a);
        // Perpendicular to the slope: a cone of radius 1 and height 2 has lean 1, giving (2, 1, 0)
        // at angle 0, while the slope runs along (-1, 2, 0), and their dot product is 0. A
        // cylinder has lean 0 and a level normal.
        Vector3 n = Vector3{c * height, lean, s * height}.Normalized();
        AddVertex(mesh, {bottom_radius * c, -half, bottom_radius * s}, n, {u, 0});
        AddVertex(mesh, {top_radius * c, half, top_radius * s}, n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        size_t bottom = first + 2 * static_cast<size_t>(i), top = bottom + 1;
        size_t next_bottom = bottom + 2, next_top = bottom + 3;
        Triangle(mesh, bottom, top, next_bottom);
        // A cone's apex column is a point: its second triangle would have no area.
        if (top_radius > 0)
            Triangle(mesh, top, next_top, next_bottom);
    }
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 half = size * 0.5f;
    struct Face {
        Vector3 normal, u;
    };
    const Face faces[] = {{Vector3::right, Vector3::up},   {Vector3::left, Vector3::up},
                          {Vector3::up, Vector3::forward}, {Vector3::down, Vector3::forward},
                          {Vector3::forward, Vector3::up}, {Vector3::back, Vector3::up}};
    for (const Face& f : faces) {
        // With v = u x n the corners c-u-v, c-u+v, c+u+v run so that their normal is n.
        Vector3 v = Vector3::Cross(f.u, f.normal);
        Vector3 c = Vector3::Scale(f.normal, half);
        // Scaling by the half size leaves each vector only its own axis: for size (2, 4, 6) the +x
        // face has c = (1, 0, 0), u = (0, 2, 0) and w = (0, 0, -3), so its first corner is (1, -2,
        // 3).
        Vector3 u = Vector3::Scale(f.u, half), w = Vector3::Scale(v, half);
        size_t p0 = AddVertex(*mesh, c - u - w, f.normal, {0, 0});
        AddVertex(*mesh, c - u + w, f.normal, {0, 1});
        AddVertex(*mesh, c + u + w, f.normal, {1, 1});
        AddVertex(*mesh, c + u - w, f.normal, {1, 0});
        Triangle(*mesh, p0, p0 + 1, p0 + 2);
        Triangle(*mesh, p0, p0 + 2, p0 + 3);
    }
    return Finish(mesh, "Box");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool caps) {
    // Three is the fewest sides that enclose a volume, and the limit also keeps the helpers from
    // dividing by zero.
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    Side(*mesh, radius, radius, height, segments);
    if (caps) {
        // The caps bring their own rim vertices, because their normals point along y while the
        // side's point outwards.
        Disc(*mesh, radius, height * 0.5f, segments, true);
        Disc(*mesh, radius, -height * 0.5f, segments, false);
    }
    return Finish(mesh, "Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    Side(*mesh, radius, 0, height, segments);
    Disc(*mesh, radius, -height * 0.5f, segments, false);
    return Finish(mesh, "Cone");
}

std::shared_ptr<Mesh> Sphere(float radius, int longitude, int latitude) {
    longitude = std::max(longitude, 3);
    // With a single band both pole tests below would apply to it and no triangle would be made, so
    // two is the minimum.
    latitude = std::max(latitude, 2);
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j <= latitude; ++j) {
        float v = static_cast<float>(j) / static_cast<float>(latitude);
        float phi = Mathf::kPi * v;  // 0 at the top pole
        for (int i = 0; i <= longitude; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(longitude);
            float theta = 2 * Mathf::kPi * u;
            Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi),
                      std::sin(phi) * std::sin(theta)};
            // The angle runs down from the top pole, so v is flipped to be 1 there and 0 at the
            // bottom.
            AddVertex(*mesh, n * radius, n, {u, 1 - v});
        }
    }
    // Each row has one vertex more than there are segments, for the seam. With 8 by 4 segments
    // that is 5 rows of 9 vertices, and 8 + 16 + 16 + 8 = 48 triangles.
    size_t row = static_cast<size_t>(longitude) + 1;
    for (int j = 0; j < latitude; ++j) {
        for (int i = 0; i < longitude; ++i) {
            size_t top = static_cast<size_t>(j) * row + static_cast<size_t>(i);
            size_t bottom = top + row;
            // The bands touching a pole are fans: their other triangle would have no area.
            if (j != latitude - 1)
                Triangle(*mesh, bottom, top, bottom + 1);
            if (j != 0)
                Triangle(*mesh, top, top + 1, bottom + 1);
        }
    }
    return Finish(mesh, "Sphere");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    auto mesh = std::make_shared<Mesh>();
    for (int iz = 0; iz <= cellsZ; ++iz) {
        for (int ix = 0; ix <= cellsX; ++ix) {
            float u = static_cast<float>(ix) / static_cast<float>(cellsX);
            float v = static_cast<float>(iz) / static_cast<float>(cellsZ);
            AddVertex(*mesh, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::up, {u, v});
        }
    }
    size_t row = static_cast<size_t>(cellsX) + 1;
    for (int iz = 0; iz < cellsZ; ++iz) {
        for (int ix = 0; ix < cellsX; ++ix) {
            // Corners are named by x then z step. With 2 cells in x a row has 3 vertices, so the
            // second cell uses 1, 2, 4 and 5.
            size_t p00 = static_cast<size_t>(iz) * row + static_cast<size_t>(ix);
            size_t p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
            Triangle(*mesh, p00, p01, p10);
            Triangle(*mesh, p01, p11, p10);
        }
    }
    return Finish(mesh, "Plane");
}

// Each profile edge becomes a strip along the whole path. The ends of an open path are not capped,
// and a profile that is to form a closed outline must repeat its first point at the end, because
// the last point is not joined to the first.
std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& profile, const std::vector<Vector3>& path,
                              const ExtrudeOptions& options) {
    auto mesh = std::make_shared<Mesh>();
    size_t count = path.size();
    // Too few points give an empty mesh rather than a null pointer.
    if (profile.size() < 2 || count < 2)
        return Finish(mesh, "Extrusion");
    // A loop of two points would have the same neighbour on both sides and so no forward
    // direction; it is treated as open.
    bool closed = options.closedPath && count > 2;

    // One frame per path point: forward along the mean of the neighbouring segments.
    std::vector<Vector3> rights(count), ups(count);
    Vector3 last_right = Vector3::right;
    for (size_t i = 0; i < count; ++i) {
        // The ends of an open path stand in for their missing neighbour, so they look along their
        // single segment. In a loop of 4 points, point 0 looks from point 3 to point 1.
        size_t prev = i > 0 ? i - 1 : (closed ? count - 1 : i);
        size_t next = i + 1 < count ? i + 1 : (closed ? 0 : i);
        Vector3 forward = (path[next] - path[prev]).Normalized();
        Vector3 right = Vector3::Cross(Vector3::up, forward).Normalized();
        if (right == Vector3::zero)
            right = last_right;  // straight up: keep the last frame
        rights[i] = last_right = right;
        ups[i] = Vector3::Cross(forward, right);
    }
    // The extra entry is the length once round a loop: a square with sides of 10 gives 0, 10, 20,
    // 30, 40. The seam ring returns to point 0 but takes 40, so v runs on instead of jumping back.
    // An open path doesn't read that entry.
    std::vector<float> distance(count + 1, 0);
    for (size_t i = 1; i <= count; ++i)
        distance[i] = distance[i - 1] + Vector3::Distance(path[i % count], path[i - 1]);

    size_t rings = closed ? count + 1 : count;  // a loop repeats its first ring for the seam
    float repeat = options.uvMetresPerRepeat > 0 ? options.uvMetresPerRepeat : 1;
    float u0 = 0;
    for (size_t e = 0; e + 1 < profile.size(); ++e) {
        Vector2 a = profile[e], b = profile[e + 1];
        Vector2 d = b - a;
        // u is the length along the profile, carried on from edge to edge: edges of 3 and 4 cover
        // 0 to 3 and 3 to 7. Unlike v it is not divided by the repeat length.
        float u1 = u0 + d.Magnitude();
        // Every edge adds its own vertices, so neighbouring edges keep separate normals at the
        // corner they share.
        size_t first = mesh->positions.size();
        for (size_t r = 0; r < rings; ++r) {
            size_t i = r % count;
            // To the right of travel along the edge: (dy, -dx) in the profile plane.
            Vector3 n = (rights[i] * d.y - ups[i] * d.x).Normalized();
            float v = distance[r] / repeat;
            AddVertex(*mesh, path[i] + rights[i] * a.x + ups[i] * a.y, n, {u0, v});
            AddVertex(*mesh, path[i] + rights[i] * b.x + ups[i] * b.y, n, {u1, v});
        }
        for (size_t r = 0; r + 1 < rings; ++r) {
            size_t s0 = first + 2 * r, s1 = s0 + 1, n0 = s0 + 2, n1 = s0 + 3;
            Triangle(*mesh, s0, s1, n0);
            Triangle(*mesh, s1, n1, n0);
        }
        u0 = u1;
    }
    return Finish(mesh, "Extrusion");
}

}  // namespace engine::MeshBuilder
