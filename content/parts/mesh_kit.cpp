/*
 * Gathers simple solids into one mesh with positions, normals and colours. Boxes and bars are
 * copies of a unit box passed through Add; lathes and lofts work out their own normals from a 2D
 * outline and go through Quad to Triangle, which fixes the winding. Cylinder and Sphere are
 * lathes, and Prism is a loft. Both routes apply the current frame, so SetFrame must come before
 * the pieces it should move, and both add nothing while `recording_` is false. Build then copies
 * the result into a finished mesh.
 */
#include "content/parts/mesh_kit.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/mesh_builder.h"

namespace railmoor::parts {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Gentler turns than this between two outline edges are shaded as one smooth surface.
constexpr float kSmoothTurnDegrees = 40;

// Made on first use and shared by all kits; each box is this one scaled to size.
const engine::Mesh& UnitBox() {
    static const std::shared_ptr<engine::Mesh> box = engine::MeshBuilder::Box(Vector3::one);
    return *box;
}

// Normals need the inverse transpose to stay square to a surface under uneven scale. Scaling x by
// 2 turns the normal (1, 1, 0) into (0.5, 1, 0), which callers then normalise. A zero scale has no
// inverse.
Matrix4x4 NormalMatrix(const Matrix4x4& placement) {
    return placement.Inverse().Transpose();
}

// Normals belong to an edge rather than a point, because at a hard corner the two edges meeting
// there need different ones.
struct EdgeNormals {
    Vector2 start, end;
};

// The 2D normal at both ends of every edge of a polyline: the edge's own at a hard corner, the
// mean of the two edges' at a soft one. `outward` turns an edge direction into its normal.
std::vector<EdgeNormals> PolylineNormals(std::span<const Vector2> points, bool closed,
                                         Vector2 (*outward)(Vector2)) {
    // An open line has one edge fewer than points, so it needs at least two points; Lathe and Loft
    // check their input before calling.
    size_t n = points.size();
    size_t edges = closed ? n : n - 1;
    std::vector<Vector2> own(edges);
    for (size_t e = 0; e < edges; ++e)
        own[e] = outward((points[(e + 1) % n] - points[e]).Normalized());
    // A larger cosine means a gentler turn. A right angle gives 0, below cos 40 = 0.77, and stays
    // hard; an 18 degree turn gives 0.95 and is smoothed.
    auto soft = [&](size_t a, size_t b) {
        float cos_turn = own[a].x * own[b].x + own[a].y * own[b].y;
        return cos_turn > std::cos(kSmoothTurnDegrees * engine::Mathf::Deg2Rad);
    };
    std::vector<EdgeNormals> result(edges);
    for (size_t e = 0; e < edges; ++e) {
        result[e] = {own[e], own[e]};
        bool has_prev = closed || e > 0;
        bool has_next = closed || e + 1 < edges;
        // `edges` is added before subtracting 1 because the index is unsigned and would wrap at e
        // = 0. On an open line the wrapped neighbours are ignored through has_prev and has_next.
        size_t prev = (e + edges - 1) % edges, next = (e + 1) % edges;
        if (has_prev && soft(prev, e))
            result[e].start = (own[prev] + own[e]).Normalized();
        if (has_next && soft(e, next))
            result[e].end = (own[e] + own[next]).Normalized();
    }
    return result;
}

// Right of travel: outward for an outline that runs counter-clockwise (x right, y up).
Vector2 RightOf(Vector2 d) {
    // The bottom edge of such an outline runs (1, 0) and gets (0, -1), which points down and out.
    return {d.y, -d.x};
}
// Left of travel: away from the axis for a lathe profile running along it.
Vector2 LeftOf(Vector2 d) {
    // A profile running (1, 0) along the axis gets (0, 1), straight away from it.
    return {-d.y, d.x};
}

}  // namespace

Matrix4x4 At(const Vector3& position, const Quaternion& rotation) {
    return Matrix4x4::TRS(position, rotation, Vector3::one);
}

// Both matrices must change together: Triangle takes positions through one and normals through the
// other.
void MeshKit::SetFrame(const Matrix4x4& frame) {
    frame_ = frame;
    normal_frame_ = NormalMatrix(frame);
}

void MeshKit::Add(const engine::Mesh& piece, const Matrix4x4& placement, const Color& color) {
    if (!recording_)
        return;
    Matrix4x4 m = frame_ * placement;
    Matrix4x4 nm = NormalMatrix(m);
    // Read before any vertex is added, since the piece's indices count from its own first vertex.
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (size_t i = 0; i < piece.positions.size(); ++i) {
        mesh_.positions.push_back(m.MultiplyPoint3x4(piece.positions[i]));
        // Missing attributes get defaults, so the arrays stay equally long. The given colour tints
        // a piece's own colours instead of replacing them.
        Vector3 n = i < piece.normals.size() ? piece.normals[i] : Vector3::up;
        mesh_.normals.push_back(nm.MultiplyVector(n).Normalized());
        mesh_.uvs.push_back(i < piece.uvs.size() ? piece.uvs[i] : Vector2::zero);
        Color c = i < piece.colors.size() ? piece.colors[i] * color : color;
        mesh_.colors.push_back(c);
    }
    // Index order is kept as it is, so a mirroring placement would turn the faces inside out;
    // Triangle, by contrast, corrects its winding.
    for (uint32_t index : piece.indices)
        mesh_.indices.push_back(base + index);
}

void MeshKit::Box(const Vector3& center, const Vector3& size, const Color& color) {
    Box(center, size, Quaternion::identity, color);
}

void MeshKit::Box(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                  const Color& color) {
    Add(UnitBox(), Matrix4x4::TRS(center, rotation, size), color);
}

void MeshKit::Bar(const Vector3& a, const Vector3& b, float thickness, const Color& color) {
    Vector3 along = (b - a).Normalized();
    // The up vector must not be parallel to the bar, so steep bars use the x axis instead. The two
    // ends must differ, or there is no direction to follow.
    Vector3 up = std::abs(along.y) < 0.9f ? Vector3::up : Vector3::right;
    Box((a + b) * 0.5f, {thickness, thickness, Vector3::Distance(a, b)},
        Quaternion::LookRotation(along, up), color);
}

void MeshKit::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Color& color) {
    if (!recording_)
        return;
    Vertex v[3] = {a, b, c};
    // Vertices are moved into the frame first, so the area and winding tests below see the final
    // shape, even in a mirroring frame.
    for (Vertex& x : v) {
        x.position = frame_.MultiplyPoint3x4(x.position);
        x.normal = normal_frame_.MultiplyVector(x.normal).Normalized();
    }
    Vector3 face = Vector3::Cross(v[1].position - v[0].position, v[2].position - v[0].position);
    if (face.SqrMagnitude() < 1e-14f)
        return;  // no area: a pole of a lathe, a collapsed loft section
    // The normals decide which side is the front, so callers may pass corners in either order as
    // long as the normals point outwards.
    if (Vector3::Dot(face, v[0].normal + v[1].normal + v[2].normal) < 0)
        std::swap(v[1], v[2]);
    auto first = static_cast<uint32_t>(mesh_.positions.size());
    for (const Vertex& x : v) {
        mesh_.positions.push_back(x.position);
        mesh_.normals.push_back(x.normal);
        mesh_.uvs.push_back(Vector2::zero);
        mesh_.colors.push_back(color);
        mesh_.indices.push_back(first++);
    }
}

void MeshKit::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                   const Color& color) {
    // The corners must go round the quad in order, as it is split along the diagonal from a to c.
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

// In the profile x is the distance along the axis from `base` and y the radius. It should run
// towards +axis: going from (0, 0) out to (0, r) gives a cap facing backwards, and coming back in
// to radius 0 at the far end gives one facing forwards. Run the other way, the surface would face
// inwards.
void MeshKit::Lathe(const Vector3& base, const Vector3& axis, std::span<const Vector2> profile,
                    const Color& color, int segments) {
    if (!recording_ || profile.size() < 2)
        return;
    segments = std::max(segments, 3);
    Vector3 a = axis.Normalized();
    Vector3 helper = std::abs(a.y) < 0.9f ? Vector3::up : Vector3::right;
    // u and v span the plane across the axis. The helper is swapped for steep axes because a cross
    // product of parallel vectors is zero.
    Vector3 u = Vector3::Cross(helper, a).Normalized();
    Vector3 v = Vector3::Cross(a, u);
    auto normals = PolylineNormals(profile, false, LeftOf);
    auto radial = [&](int i) {
        float angle = 2 * engine::Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        return u * std::cos(angle) + v * std::sin(angle);
    };
    for (size_t e = 0; e + 1 < profile.size(); ++e) {
        Vector2 p0 = profile[e], p1 = profile[e + 1];
        Vector2 n0 = normals[e].start, n1 = normals[e].end;
        for (int i = 0; i < segments; ++i) {
            Vector3 r0 = radial(i), r1 = radial(i + 1);
            auto vertex = [&](Vector2 p, Vector2 n, const Vector3& r) {
                return Vertex{base + a * p.x + r * p.y, (a * n.x + r * n.y).Normalized()};
            };
            // Both corners of a ring share the profile normal but use their own radial direction,
            // so the surface looks round however few segments it has.
            Quad(vertex(p0, n0, r0), vertex(p0, n0, r1), vertex(p1, n1, r1), vertex(p1, n1, r0),
                 color);
        }
    }
}

void MeshKit::Cylinder(const Vector3& a, const Vector3& b, float radius, const Color& color,
                       int segments) {
    float length = Vector3::Distance(a, b);
    // Starting and ending at radius 0 closes both ends, and the right angles keep the rims sharp.
    // The quads at the axis lose one triangle each, which Triangle drops as having no area.
    const Vector2 profile[] = {{0, 0}, {0, radius}, {length, radius}, {length, 0}};
    Lathe(a, b - a, profile, color, segments);
}

void MeshKit::Sphere(const Vector3& center, float radius, const Color& color, int segments) {
    // The profile turns by 180 / rings degrees at each point. Twelve segments give 6 rings and 30
    // degree turns, which are shaded smooth; below 10 segments the turns exceed 40 degrees and the
    // rings show as facets.
    int rings = std::max(segments / 2, 3);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        float angle = engine::Mathf::kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({-radius * std::cos(angle), radius * std::sin(angle)});
    }
    Lathe(center, Vector3::up, profile, color, segments);
}

// Sweeps a closed outline, listed counter-clockwise, through the sections, scaling and then
// shifting it at each one. Fewer than three points or two sections add nothing.
void MeshKit::Loft(std::span<const Vector2> outline, std::span<const LoftSection> sections,
                   const Color& color) {
    if (!recording_ || outline.size() < 3 || sections.size() < 2)
        return;
    auto normals = PolylineNormals(outline, true, RightOf);
    size_t count = sections.size();
    auto point = [&](size_t s, Vector2 o) {
        const LoftSection& sec = sections[s];
        return Vector3{sec.shift.x + sec.scale.x * o.x, sec.shift.y + sec.scale.y * o.y, sec.z};
    };
    // The surface's slope along z at a section, from its neighbours.
    auto slope = [&](size_t s, Vector2 o) {
        // Inner sections use the neighbours on both sides, which smooths the shading along z; the
        // first and last use the one they have.
        size_t lo = s > 0 ? s - 1 : s, hi = s + 1 < count ? s + 1 : s;
        Vector3 d = point(hi, o) - point(lo, o);
        // Gives the sideways movement for each metre of z. Sections at the same z have no such
        // slope, and the fallback avoids dividing by zero.
        return d.z != 0 ? d / d.z : Vector3{0, 0, 1};
    };
    auto vertex = [&](size_t s, Vector2 o, Vector2 n2) {
        const LoftSection& sec = sections[s];
        // Dividing by the scale keeps the normal square to a stretched outline; an axis squashed
        // to zero contributes nothing.
        Vector2 n{sec.scale.x != 0 ? n2.x / sec.scale.x : 0,
                  sec.scale.y != 0 ? n2.y / sec.scale.y : 0};
        n = n.Normalized();
        Vector3 d = slope(s, o);
        // The z part makes the normal square to the slope. Where a side at x = 1 narrows by 0.5
        // over one metre, d.x is -0.5 and the normal (1, 0, 0.5) tilts forwards.
        Vector3 normal{n.x, n.y, -(n.x * d.x + n.y * d.y)};
        return Vertex{point(s, o), normal.Normalized()};
    };
    size_t n = outline.size();
    for (size_t s = 0; s + 1 < count; ++s) {
        for (size_t e = 0; e < n; ++e) {
            Vector2 o0 = outline[e], o1 = outline[(e + 1) % n];
            Quad(vertex(s, o0, normals[e].start), vertex(s, o1, normals[e].end),
                 vertex(s + 1, o1, normals[e].end), vertex(s + 1, o0, normals[e].start), color);
        }
    }
    // Caps: a fan from the outline's centre, facing out of each end.
    Vector2 centre = Vector2::zero;
    for (Vector2 o : outline)
        centre += o;
    centre /= static_cast<float>(n);
    // Each end is compared with the opposite one, so caps face outwards whether the sections run
    // up or down in z. The fan suits outlines whose average point sees every edge, such as convex
    // ones.
    for (size_t s : {size_t{0}, count - 1}) {
        Vector3 facing =
            sections[s].z > sections[count - 1 - s].z ? Vector3::forward : Vector3::back;
        Vertex mid{point(s, centre), facing};
        for (size_t e = 0; e < n; ++e)
            Triangle(mid, {point(s, outline[e]), facing}, {point(s, outline[(e + 1) % n]), facing},
                     color);
    }
}

void MeshKit::Prism(std::span<const Vector2> outline, float z0, float z1, const Color& color,
                    Vector2 shift) {
    // Two equal sections at full size make straight sides, and z0 may be larger than z1.
    const LoftSection ends[] = {{z0, Vector2::one, shift}, {z1, Vector2::one, shift}};
    Loft(outline, ends, color);
}

std::shared_ptr<engine::Mesh> MeshKit::Build(std::string name) const {
    // Works on a copy, so the kit keeps its pieces and can go on adding or build again.
    auto mesh = std::make_shared<engine::Mesh>(mesh_);
    mesh->name = std::move(name);
    // Pieces are added face by face; shared corners are kept once.
    mesh->WeldIdenticalVertices();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace railmoor::parts
