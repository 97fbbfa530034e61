/*
 * Lays the looped track out as distances from its first sample and answers what lies ahead of a
 * point on it. The constructor gathers the sample starts, station zones and curve limits once, and
 * the queries only read them. Along turns a waypoint and offset into such a distance, which
 * NextStop and AllowedSpeed then compare with zones and curves through Ahead, where the wrap round
 * the loop is handled.
 */
#include "game/menus/autopilot_plan.h"

#include <algorithm>
#include <cmath>

#include "game/track/track_path_figures.h"

namespace railmoor {

AutopilotPlan::AutopilotPlan(const TrainPath& path, const CurveSpeeds* speeds,
                             Train::TrainModels model, float curveMargin) {
    for (const TrainPathItem& sample : path) {
        // Stored before the sample's own length is added, so each entry is where its sample
        // starts: lengths 5, 7, 4 give 0, 5, 12 and a loop of 16.
        along_.push_back(loop_);
        loop_ += sample.distance;
    }
    for (const StationZoneFigure& zone : MeasureTrackPath(path).zones)
        zones_.push_back({zone.cityIndex, zone.start, zone.start + zone.length});
    // Without curve speeds the list stays empty, and only the top speed and the stop limit the
    // train.
    if (speeds)
        for (const BoardCurveSpeed& board : speeds->boards)
            curves_.push_back({board.movementDirection, board.curve.from, board.curve.to,
                               board.SafeSpeed(model) * curveMargin});
}

// The index is clamped to the samples but the offset is not, so the result can fall outside the
// loop; Ahead wraps it.
float AutopilotPlan::Along(int32_t index, float offset) const {
    if (along_.empty())
        return 0;
    return along_[static_cast<size_t>(
               std::clamp<int32_t>(index, 0, static_cast<int32_t>(along_.size()) - 1))] +
           offset;
}

float AutopilotPlan::Ahead(float from, float to, int32_t direction) const {
    if (loop_ <= 0)
        return 0;
    // Direction must be 1 or -1. fmod keeps the sign of its input, so a negative result needs one
    // loop added: from 900 to 100 on a 1000 loop is -800, hence 200 ahead.
    float d = std::fmod((to - from) * static_cast<float>(direction), loop_);
    return d < 0 ? d + loop_ : d;
}

// Picks the zone whose middle comes first in the running direction. The city being left is
// skipped, as its middle may still be ahead; with no other zone the result is empty.
std::optional<AutopilotPlan::Stop> AutopilotPlan::NextStop(float at, int32_t direction,
                                                           int32_t leaving) const {
    std::optional<Stop> best;
    for (const Zone& zone : zones_) {
        if (zone.city == leaving)
            continue;
        float middle = (zone.start + zone.end) / 2;
        float distance = Ahead(at, middle, direction);
        if (!best || distance < best->distance)
            best = Stop{zone.city, distance};
    }
    return best;
}

float AutopilotPlan::AllowedSpeed(float at, int32_t direction, float topSpeed, float deceleration,
                                  std::optional<float> stopAhead) const {
    float allowed = topSpeed;
    // The allowed speed shrinks in proportion to the distance left: a factor of 0.5 with 40 m to
    // go allows 20.
    if (stopAhead)
        allowed = std::min(allowed, deceleration * *stopAhead);
    for (const Curve& curve : curves_) {
        if (curve.direction != direction)
            continue;
        // The curve's near end for this direction, and how far past it the convoy already is.
        float near_end = direction > 0 ? curve.from : curve.to;
        float far_end = direction > 0 ? curve.to : curve.from;
        float to_curve = Ahead(at, near_end, direction);
        float inside = Ahead(near_end, at, direction);
        // Past the near end by no more than the curve's length means inside it. For a curve from
        // 200 to 300 on a 1000 loop, running forward, 250 is 50 in and counts; 150 is 950 past, so
        // the curve is still 50 ahead.
        bool within = inside <= Ahead(near_end, far_end, direction);
        allowed =
            std::min(allowed, within ? curve.safeSpeed : curve.safeSpeed + deceleration * to_curve);
    }
    return std::max(allowed, 0.0f);
}

}  // namespace railmoor
