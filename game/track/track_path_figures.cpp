/*
 * Measures a closed track path in two passes over its samples. The first adds up segment lengths
 * and gathers station zones by distance along the loop; the second looks for the steepest gradient
 * and the tightest curve. Lengths and headings in the second pass are taken in the x-z plane, so
 * height counts only as the rise of a gradient.
 */
#include "game/track/track_path_figures.h"

#include <algorithm>
#include <cmath>

namespace railmoor {
namespace {

constexpr double kPi = 3.14159265358979323846;

bool SameZone(const TrainPathItem& a, const TrainPathItem& b) {
    return a.onStation && b.onStation && a.cityIndex == b.cityIndex;
}

// Radians from the +z axis, positive towards +x, within -pi to pi.
double PlanHeading(const TrainPathItem& from, const TrainPathItem& to) {
    return std::atan2(double(to.position.x) - from.position.x,
                      double(to.position.z) - from.position.z);
}

double PlanLength(const TrainPathItem& from, const TrainPathItem& to) {
    return std::hypot(double(to.position.x) - from.position.x,
                      double(to.position.z) - from.position.z);
}

}  // namespace

TrackPathFigures MeasureTrackPath(const TrainPath& path) {
    TrackPathFigures figures;
    const auto n = static_cast<int32_t>(path.size());
    figures.samples = n;
    if (n == 0)
        return figures;

    // Zones: runs that begin where the previous sample is not of the same zone.
    double along = 0;  // from sample 0 to sample i
    for (int32_t i = 0; i < n; ++i) {
        const TrainPathItem& here = ItemAt(path, i);
        const double start = along;
        along += here.distance;
        // A zone that crosses sample 0 is found at its start near the loop's end and followed over
        // the wrap; sample 0 is skipped here because its predecessor belongs to the same zone.
        if (!here.onStation || SameZone(ItemAt(path, PreviousSample(path, i)), here))
            continue;
        StationZoneFigure zone{here.cityIndex, i, 0, static_cast<float>(start + here.cityFrom), 0};
        for (int32_t k = i; zone.sampleCount < n && SameZone(here, ItemAt(path, k));
             k = NextSample(path, k)) {
            zone.length += ItemAt(path, k).cityTo - ItemAt(path, k).cityFrom;
            ++zone.sampleCount;
        }
        figures.zones.push_back(zone);
    }
    figures.loopLength = static_cast<float>(along);
    std::sort(
        figures.zones.begin(), figures.zones.end(),
        [](const StationZoneFigure& a, const StationZoneFigure& b) { return a.start < b.start; });

    double tightest = 0;
    for (int32_t i = 0; i < n; ++i) {
        const TrainPathItem& here = ItemAt(path, i);
        const TrainPathItem& next = ItemAt(path, NextSample(path, i));
        const TrainPathItem& before = ItemAt(path, PreviousSample(path, i));
        double run = PlanLength(here, next);
        if (run > 0) {
            double gradient = std::fabs(double(next.position.y) - here.position.y) / run;
            if (gradient > figures.largestGradient) {
                figures.largestGradient = static_cast<float>(gradient);
                figures.steepestSegment = i;
            }
        }
        double turn = std::fabs(PlanHeading(here, next) - PlanHeading(before, here));
        // Headings of 3.0 and -3.0 differ by 6.0, but the real turn is the short way round, about
        // 0.28.
        if (turn > kPi)
            turn = 2 * kPi - turn;
        // A straight has no finite radius, and the division below needs a turn above 0.
        if (turn <= 0)
            continue;
        // Arc length over angle: 10 m on each side and a turn of 0.1 rad give a radius of 100 m.
        double radius = (PlanLength(before, here) + run) / 2 / turn;
        if (tightest == 0 || radius < tightest) {
            tightest = radius;
            figures.tightestSample = i;
        }
    }
    // Stays 0 when no sample turns, so 0 means no curve rather than a very tight one.
    figures.smallestRadius = static_cast<float>(tightest);
    return figures;
}

}  // namespace railmoor
