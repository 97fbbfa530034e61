/*
 * Builds the geometry of partly filled rectangles. A bar is one quad, with position and texture
 * cut by the same fraction. A sector is a fan of triangles from the centre to an outline on the
 * rectangle's edge, and UvAt gives the fan's points their matching texture coordinates.
 */
#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/mathf.h"

namespace engine {
namespace {

Vector2 UvAt(const Rect& r, const Rect& uv, const Vector2& p) {
    // A side of zero length counts as fraction 0, which avoids the division.
    float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where a ray from `from` (inside or on the rectangle) leaves it.
Vector2 Exit(const Rect& r, const Vector2& from, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    Vector2 dir{std::cos(rad), std::sin(rad)};
    // Of the sides the ray heads towards, the nearest is where it leaves. From the centre of a 4
    // by 2 rectangle at 45 degrees the right side is 2.83 away and the top 1.41, so it leaves
    // through the top.
    float t = std::numeric_limits<float>::infinity();
    if (dir.x > 1e-6f)
        t = std::min(t, (r.xMax() - from.x) / dir.x);
    if (dir.x < -1e-6f)
        t = std::min(t, (r.xMin() - from.x) / dir.x);
    if (dir.y > 1e-6f)
        t = std::min(t, (r.yMax() - from.y) / dir.y);
    if (dir.y < -1e-6f)
        t = std::min(t, (r.yMin() - from.y) / dir.y);
    if (!std::isfinite(t))
        t = 0;
    return from + dir * std::max(t, 0.0f);
}

}  // namespace

void AddBarFill(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color, int axis,
                bool from_far_end, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0)
        return;
    Rect part = r;
    Rect part_uv = uv;
    if (axis == 0) {
        part.width = r.width * amount;
        part_uv.width = uv.width * amount;
        if (from_far_end) {
            // The bar ends at the far edge, in the texture too: 0.25 of a width of 100 covers 75
            // to 100.
            part.x = r.xMax() - part.width;
            part_uv.x = uv.xMax() - part_uv.width;
        }
    } else {
        part.height = r.height * amount;
        part_uv.height = uv.height * amount;
        if (from_far_end) {
            part.y = r.yMax() - part.height;
            part_uv.y = uv.yMax() - part_uv.height;
        }
    }
    mesh.AddRect(part, part_uv, color);
}

void AddSectorFill(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color,
                   const Vector2& centre, float start_degrees, float sweep_degrees) {
    float sweep = std::fabs(sweep_degrees);
    if (sweep <= 0)
        return;
    sweep = std::min(sweep, 360.0f);
    float turn = sweep_degrees < 0 ? -1.0f : 1.0f;

    // The outline: where the start ray leaves, the corners the sweep passes, where the end ray
    // leaves. A fan from the centre covers the sector, the rectangle being convex.
    struct Point {
        float progress;
        Vector2 p;
    };
    std::vector<Point> outline;
    outline.push_back({0, Exit(r, centre, start_degrees)});
    const Vector2 corners[] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& corner : corners) {
        Vector2 d = corner - centre;
        // A corner on the centre itself, as with Radial90, has no direction and would add only
        // empty triangles.
        if (d.SqrMagnitude() < 1e-8f)
            continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees turned before the sweep reaches this corner. Starting at 90 and turning
        // clockwise, a corner at 45 gives 45, and one at 135 gives -45, wrapped to 315.
        float progress = Mathf::Repeat((angle - start_degrees) * turn, 360);
        // Corners on the start or end ray are left out, since Exit() already supplies those
        // points.
        if (progress > 1e-4f && progress < sweep - 1e-4f)
            outline.push_back({progress, corner});
    }
    // The start ray's exit must stay first, so sorting begins after it; the end ray's is appended
    // afterwards.
    std::sort(outline.begin() + 1, outline.end(),
              [](const Point& a, const Point& b) { return a.progress < b.progress; });
    outline.push_back({sweep, Exit(r, centre, start_degrees + turn * sweep)});

    UiVertex hub{centre, UvAt(r, uv, centre), color};
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vector2& a = outline[i].p;
        const Vector2& b = outline[i + 1].p;
        mesh.AddTriangle(hub, {a, UvAt(r, uv, a), color}, {b, UvAt(r, uv, b), color});
    }
}

}  // namespace engine
