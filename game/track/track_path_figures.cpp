#include "game/track/track_path_figures.h"

#include <algorithm>
#include <cmath>

namespace railmoor {
namespace {

constexpr double kPi = 3.14159265358979323846;

bool SameZone(const TrainPathItem& a, const TrainPathItem& b) {
    return a.onStation && b.onStation && a.cityIndex == b.cityIndex;
}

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
    const int n = static_cast<int>(path.size());
    figures.samples = n;
    if (n == 0)
        return figures;
    std::vector<double> starts(n + 1, 0.0);
    for (int i = 0; i < n; ++i)
        starts[i + 1] = starts[i] + path[i].distance;
    figures.loopLength = static_cast<float>(starts[n]);

    // Zones: runs that begin where the previous sample is not of the same zone.
    for (int i = 0; i < n; ++i) {
        if (!path[i].onStation || SameZone(path[PreviousSample(path, i)], path[i]))
            continue;
        StationZoneFigure zone{path[i].cityIndex, i, 0,
                               static_cast<float>(starts[i] + path[i].cityFrom), 0};
        for (int k = i; zone.sampleCount < n && SameZone(path[i], path[k]);
             k = NextSample(path, k)) {
            zone.length += path[k].cityTo - path[k].cityFrom;
            ++zone.sampleCount;
        }
        figures.zones.push_back(zone);
    }
    std::sort(
        figures.zones.begin(), figures.zones.end(),
        [](const StationZoneFigure& a, const StationZoneFigure& b) { return a.start < b.start; });

    double tightest = 0;
    for (int i = 0; i < n; ++i) {
        const TrainPathItem& here = path[i];
        const TrainPathItem& next = path[NextSample(path, i)];
        const TrainPathItem& before = path[PreviousSample(path, i)];
        double run = PlanLength(here, next);
        if (run > 0) {
            double gradient = std::fabs(double(next.position.y) - here.position.y) / run;
            if (gradient > figures.largestGradient) {
                figures.largestGradient = static_cast<float>(gradient);
                figures.steepestSegment = i;
            }
        }
        double turn = std::fabs(PlanHeading(here, next) - PlanHeading(before, here));
        if (turn > kPi)
            turn = 2 * kPi - turn;
        if (turn <= 0)
            continue;
        double radius = (PlanLength(before, here) + run) / 2 / turn;
        if (tightest == 0 || radius < tightest) {
            tightest = radius;
            figures.tightestSample = i;
        }
    }
    figures.smallestRadius = static_cast<float>(tightest);
    return figures;
}

}  // namespace railmoor
