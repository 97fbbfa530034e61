#include "tools/curve_speeds/curve_finder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace curve_speeds {
namespace {

constexpr float kCurving = 0.05f;    // degrees per metre
constexpr float kBridgedGap = 30;    // metres of straighter track still inside one curve
constexpr float kRadiusWindow = 20;  // metres over which the radius is measured

using railmoor::TrainPath;

bool Curving(const TrainPath& path, size_t i) {
    return std::fabs(path[i].curveIntensity) >= kCurving;
}

// Heading of a segment, radians: from its sample to the next one.
float Heading(const TrainPath& path, size_t i) {
    const size_t n = path.size();
    engine::Vector3 along = path[(i + 1) % n].position - path[i % n].position;
    return std::atan2(along.x, along.z);
}

// Smallest radius over any window of about 20 m inside [first, last] (indices may pass the end
// of the loop), from the heading change of the segments' chords. The curve intensity is no
// measure of it: it compares a chord with the last raw step, half the segment's turn.
float MinRadius(const TrainPath& path, size_t first, size_t last) {
    const size_t n = path.size();
    float best = engine::Mathf::Infinity;
    for (size_t a = first; a < last; ++a) {
        // From the middle of chord a to the middle of chord b.
        float length = path[a % n].distance / 2;
        size_t b = a + 1;
        while (b <= last && length + path[b % n].distance / 2 < kRadiusWindow)
            length += path[b++ % n].distance;
        if (b > last)
            break;
        length += path[b % n].distance / 2;
        float turn = std::fabs(engine::Mathf::DeltaAngle(
            Heading(path, a) * engine::Mathf::Rad2Deg, Heading(path, b) * engine::Mathf::Rad2Deg));
        if (turn > 0)
            best = std::min(best, length / (turn * engine::Mathf::Deg2Rad));
    }
    return best;
}

}  // namespace

std::vector<Curve> FindCurves(const TrainPath& path) {
    const size_t n = path.size();
    std::vector<float> starts(n + 1, 0);
    for (size_t i = 0; i < n; ++i)
        starts[i + 1] = starts[i] + path[i].distance;
    const float loop = starts[n];

    // Begin the walk on a straight segment so that no curve is cut in two by sample 0.
    size_t origin = 0;
    while (origin < n && Curving(path, origin))
        ++origin;
    if (origin == n)
        return {};

    std::vector<Curve> curves;
    size_t k = origin;
    const size_t end = origin + n;
    while (k < end) {
        if (!Curving(path, k % n)) {
            ++k;
            continue;
        }
        size_t first = k, last = k;
        for (size_t j = k + 1; j < end; ++j) {
            if (Curving(path, j % n)) {
                last = j;
                continue;
            }
            float gap = 0;
            size_t m = j;
            while (m < end && !Curving(path, m % n) && gap < kBridgedGap)
                gap += path[m++ % n].distance;
            if (m >= end || gap >= kBridgedGap)
                break;
            j = m - 1;
        }
        float from = starts[first % n] + (first >= n ? loop : 0);
        float to = starts[last % n] + path[last % n].distance + (last >= n ? loop : 0);
        // Listed with its start inside the loop.
        if (from >= loop) {
            from -= loop;
            to -= loop;
        }
        curves.push_back({{from, to}, MinRadius(path, first, last)});
        k = last + 1;
    }
    std::sort(curves.begin(), curves.end(),
              [](const Curve& a, const Curve& b) { return a.stretch.from < b.stretch.from; });
    return curves;
}

}  // namespace curve_speeds
