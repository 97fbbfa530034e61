/*
 * Computes convex outlines as point lists that a sweep can join up in order. The edge from the
 * last point back to the first is implied, so flat sides such as a roof's chord need no points of
 * their own. Segment counts are raised to a small minimum first, which keeps the angle steps from
 * dividing by zero.
 */
#include "content/parts/outlines.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace railmoor::parts {

using engine::Vector2;

namespace {

// A quarter circle from angle `from` to `from` + 90 degrees (counter-clockwise) about `centre`.
void Corner(std::vector<Vector2>& out, Vector2 centre, float radius, float from, int segments) {
    // A sharp corner gives one point; the loop would stack segments + 1 copies of it.
    if (radius <= 0) {
        out.push_back(centre);
        return;
    }
    for (int i = 0; i <= segments; ++i) {
        float a = (from + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) *
                  engine::Mathf::Deg2Rad;
        out.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
    }
}

}  // namespace

std::vector<Vector2> RoundedRect(float width, float height, float topRadius, float bottomRadius,
                                 int cornerSegments) {
    float hw = width / 2;
    // Clamping keeps opposite corners from crossing: width 2, height 1 and topRadius 3 give min(3,
    // 1, 0.5) = 0.5.
    float top = std::min({topRadius, hw, height / 2});
    float bottom = std::min({bottomRadius, hw, height / 2});
    int segments = std::max(cornerSegments, 1);
    std::vector<Vector2> out;
    Corner(out, {hw - bottom, bottom}, bottom, -90, segments);
    Corner(out, {hw - top, height - top}, top, 0, segments);
    Corner(out, {-hw + top, height - top}, top, 90, segments);
    Corner(out, {-hw + bottom, bottom}, bottom, 180, segments);
    return out;
}

std::vector<Vector2> ArchedOutline(float width, float wallHeight, float rise, int roofSegments) {
    float hw = width / 2;
    int segments = std::max(roofSegments, 2);
    // The arc supplies both wall tops, (hw, wallHeight) first and (-hw, wallHeight) last.
    std::vector<Vector2> out{{-hw, 0}, {hw, 0}};
    for (int i = 0; i <= segments; ++i) {
        float a = engine::Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({hw * std::cos(a), wallHeight + rise * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> RoofOutline(float width, float rise, int segments) {
    segments = std::max(segments, 2);
    std::vector<Vector2> out;
    for (int i = 0; i <= segments; ++i) {
        float a = engine::Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({width / 2 * std::cos(a), rise * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> CircleOutline(float radius, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vector2> out;
    // Stopping short of segments avoids repeating the start, the lowest point at (0, 0).
    for (int i = 0; i < segments; ++i) {
        float a = -engine::Mathf::kPi / 2 +
                  2 * engine::Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(Vector2{std::cos(a), std::sin(a)} * radius + Vector2{0, radius});
    }
    return out;
}

}  // namespace railmoor::parts
