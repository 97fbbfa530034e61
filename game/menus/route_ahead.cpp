/*
 * Lays the stations and curves of a looped track path out as distances from sample 0 and answers
 * how far ahead they lie. The constructor sums the samples and fills zones_ and curves_, which the
 * const queries then only read. Ahead folds differences around the loop for either direction, and
 * the zone, curve and speed queries are built on it. A caller turns its cursor into a distance
 * with Along and passes the result as at.
 */
#include "game/menus/route_ahead.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/resources/resources.h"
#include "game/track/locomotive_settings.h"
#include "game/track/track_path_figures.h"

namespace railmoor {

RouteAhead::RouteAhead(const TrainPath& path, const CurveSpeeds* speeds, Train::TrainModels model,
                       float curveMargin) {
    for (const TrainPathItem& sample : path) {
        // The total is stored before the sample's own length is added: lengths 10, 20 and 30 give
        // 0, 10 and 30, and loop_ ends at 60.
        along_.push_back(loop_);
        loop_ += sample.distance;
    }
    for (const StationZoneFigure& zone : MeasureTrackPath(path).zones)
        zones_.push_back({zone.cityIndex, zone.start, zone.start + zone.length});
    if (!speeds)
        return;
    // Every curve of the line where the table has them, else the boards' curves. A curve this
    // train takes at its top speed is no limit.
    const float top = SettingsFor(model).TopSpeed();
    for (const BoardCurveSpeed& curve : speeds->curves.empty() ? speeds->boards : speeds->curves)
        if (curve.SafeSpeed(model) < top)
            curves_.push_back({curve.movementDirection, curve.curve.from, curve.curve.to,
                               curve.SafeSpeed(model) * curveMargin});
}

std::unique_ptr<RouteAhead> RouteAhead::Packaged(const TrainPath& path, Train::TrainModels model,
                                                 float curveMargin) {
    // The table is static because it is read once; a failed read is kept too, so its error is
    // reported a single time.
    static const std::optional<CurveSpeeds> speeds = [] {
        std::string error;
        std::optional<CurveSpeeds> read = LoadCurveSpeeds(error);
        if (!read)
            engine::Resources::ReportFailure(kCurveSpeedsResource,
                                             "RouteAhead: no curve speeds: " + error);
        return read;
    }();
    return std::make_unique<RouteAhead>(path, speeds ? &*speeds : nullptr, model, curveMargin);
}

float RouteAhead::Along(int32_t index, float offset) const {
    if (along_.empty())
        return 0;
    return along_[static_cast<size_t>(
               std::clamp<int32_t>(index, 0, static_cast<int32_t>(along_.size()) - 1))] +
           offset;
}

float RouteAhead::Ahead(float from, float to, int32_t direction) const {
    if (loop_ <= 0)
        return 0;
    // fmod keeps the sign of its first argument: on a 1000 m loop, from 900 to 100 forwards gives
    // -800, which becomes 200; backwards it is 800.
    float d = std::fmod((to - from) * static_cast<float>(direction), loop_);
    return d < 0 ? d + loop_ : d;
}

std::optional<RouteAhead::Stop> RouteAhead::NextStop(float at, int32_t direction,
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

std::optional<RouteAhead::ZoneAhead> RouteAhead::NextZone(float at, int32_t direction,
                                                          int32_t leaving) const {
    std::optional<ZoneAhead> best;
    for (const Zone& zone : zones_) {
        if (zone.city == leaving)
            continue;
        const ZoneAhead ahead = Approach(zone, at, direction);
        if (!best || ahead.distance < best->distance)
            best = ahead;
    }
    return best;
}

std::optional<RouteAhead::ZoneAhead> RouteAhead::ZoneOf(int32_t city, float at,
                                                        int32_t direction) const {
    for (const Zone& zone : zones_)
        if (zone.city == city)
            return Approach(zone, at, direction);
    return std::nullopt;
}

RouteAhead::ZoneAhead RouteAhead::Approach(const Zone& zone, float at, int32_t direction) const {
    const float start = std::fmod(zone.start, loop_);
    const float end = std::fmod(zone.end, loop_);
    const float near_end = direction > 0 ? start : end;
    const float far_end = direction > 0 ? end : start;
    // Positions are compared as distances run from the near end, which also works across sample 0.
    // On a 1000 m loop the zone 950 to 1050 folds to 950 and 50; running forwards at 20, the train
    // is 70 past the near end of a 100 m zone, so it is inside.
    const bool inside = Ahead(near_end, at, direction) <= Ahead(near_end, far_end, direction);
    return ZoneAhead{zone.city, inside ? 0 : Ahead(at, near_end, direction), inside};
}

float RouteAhead::DistanceTo(const Curve& curve, float at) const {
    // The curve's near end for its direction; once past it, the convoy is in the curve until
    // it passes the far end.
    float near_end = curve.direction > 0 ? curve.from : curve.to;
    float far_end = curve.direction > 0 ? curve.to : curve.from;
    bool within = Ahead(near_end, at, curve.direction) <= Ahead(near_end, far_end, curve.direction);
    return within ? 0 : Ahead(at, near_end, curve.direction);
}

std::optional<RouteAhead::CurveAhead> RouteAhead::NextCurve(float at, int32_t direction,
                                                            float horizon) const {
    std::optional<CurveAhead> nearest;
    for (const Curve& curve : curves_) {
        float distance = DistanceTo(curve, at);
        // DistanceTo measures along the curve's own direction, so curves for the other way must be
        // dropped here.
        if (curve.direction == direction && distance <= horizon &&
            (!nearest || distance < nearest->distance))
            nearest = CurveAhead{distance, curve.safeSpeed};
    }
    return nearest;
}

float RouteAhead::AllowedSpeed(float at, int32_t direction, float topSpeed, float deceleration,
                               std::optional<float> stopAhead) const {
    // With deceleration 0.1, a curve of 10 m/s that begins 50 m ahead allows 10 + 5 = 15, while a
    // stop 80 m ahead allows 8, and the lowest wins.
    float allowed = topSpeed;
    if (stopAhead)
        allowed = std::min(allowed, deceleration * *stopAhead);
    for (const Curve& curve : curves_)
        if (curve.direction == direction)
            allowed = std::min(allowed, curve.safeSpeed + deceleration * DistanceTo(curve, at));
    // A negative stopAhead, as for a stop already passed, would give a negative speed; the result
    // is held at 0.
    return std::max(allowed, 0.0f);
}

}  // namespace railmoor
