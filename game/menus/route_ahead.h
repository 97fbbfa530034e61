#pragma once
// What a careful driver knows about the line ahead: where each station's stopping zone lies, the
// safe speed of each tight curve for the train being driven, and how fast the convoy may go here
// so that full braking brings it down to every limit ahead in time. The autopilot drives by it
// and the driving HUD shows it. Distances are metres along the track path from sample 0.
#include <memory>
#include <optional>
#include <vector>

#include "game/data/train.h"
#include "game/track/locomotive_settings_curve_speeds.h"
#include "game/track/train_path_item.h"

namespace railmoor {

class RouteAhead {
  public:
    struct Zone {
        int32_t city;
        float start, end;  // start < end in path order; a zone across sample 0 ends past the loop
    };
    struct Curve {
        int32_t direction;
        float from, to;
        float safeSpeed;  // m/s
    };

    // Each curve is allowed `curveMargin` of its safe speed for `model`.
    RouteAhead(const TrainPath& path, const CurveSpeeds* speeds, Train::TrainModels model,
               float curveMargin = 1);
    // With the packaged curve speeds, read once per run (none, with an error line, when they
    // do not read).
    static std::unique_ptr<RouteAhead> Packaged(const TrainPath& path, Train::TrainModels model,
                                                float curveMargin = 1);

    float loopLength() const { return loop_; }
    const std::vector<Zone>& zones() const { return zones_; }

    // Distance along the path of a cursor (segment index, offset on it).
    float Along(int32_t index, float offset) const;
    // How far `to` lies ahead of `from` running in `direction`, 0 .. loop length.
    float Ahead(float from, float to, int32_t direction) const;

    // The middle of the first zone ahead that belongs to another city than `leaving`, as a
    // distance ahead, and that zone's city.
    struct Stop {
        int32_t city;
        float distance;
    };
    std::optional<Stop> NextStop(float at, int32_t direction, int32_t leaving) const;

    // What a driver stopping at the next station needs: the first zone ahead that belongs to
    // another city than `leaving`, how far ahead its near end lies, and whether the locomotive
    // is already inside it (distance 0). A zone only drops behind once its far end is passed.
    struct ZoneAhead {
        int32_t city;
        float distance;
        bool inside;
    };
    std::optional<ZoneAhead> NextZone(float at, int32_t direction, int32_t leaving) const;
    // The same for the zone of one city, wherever it lies ahead; nothing when it has none.
    std::optional<ZoneAhead> ZoneOf(int32_t city, float at, int32_t direction) const;

    // The nearest curve ahead for this running direction (or the one the convoy is in, at
    // distance 0), within `horizon` metres.
    struct CurveAhead {
        float distance;
        float safeSpeed;
    };
    std::optional<CurveAhead> NextCurve(float at, int32_t direction, float horizon) const;

    // The highest speed at `at` that still lets the convoy, braking with `deceleration` m/s per
    // metre (speed falls linearly with distance under a friction brake), come down to the safe
    // speed of every curve ahead and to a standstill at `stopAhead` metres; never more than
    // `topSpeed`. Inside a curve its safe speed holds.
    float AllowedSpeed(float at, int32_t direction, float topSpeed, float deceleration,
                       std::optional<float> stopAhead) const;

  private:
    ZoneAhead Approach(const Zone& zone, float at, int32_t direction) const;
    // How far ahead a curve begins for a convoy at `at` running its way; 0 inside it.
    float DistanceTo(const Curve& curve, float at) const;

    std::vector<float> along_;
    float loop_ = 0;
    std::vector<Zone> zones_;
    std::vector<Curve> curves_;
};

}  // namespace railmoor
