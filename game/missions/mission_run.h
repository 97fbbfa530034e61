#pragma once
// The rules of one route on the road: the convoy must come to rest (|speed| <= 0.05 m/s) in the
// zone of every station the route stops at, in running order, and at its last station. The first
// station is where it starts. Leaving a stop's zone without having stood still there misses it,
// which ends the route as failed: the line has no way back.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/mission_config.h"

namespace railmoor {

// The Cities value of a mission station number (the same city by name).
int32_t MissionStationCity(int32_t station);
// "Boston", "San_Francisco".
std::string MissionStationName(int32_t station);
// "mission LS08 route 0: Boston Montreal (stops Montreal) going".
std::string DescribeRoute(std::string_view train_key, int32_t index, const MissionConfig& route);

class MissionRun {
  public:
    static constexpr float kStopSpeed = 0.05f;
    enum class Event { None, Stopped, Completed, Missed };

    explicit MissionRun(const MissionConfig& route);

    // One look at the locomotive: the Cities value of the station zone it stands in (-1 outside
    // any) and its speed. Returns what happened; the station concerned is `eventStation()`.
    Event Observe(int32_t zoneCity, float speed);
    // The mission station number of the last stop or miss.
    int32_t eventStation() const { return eventStation_; }
    // The station the convoy must stop at next; -1 once the route is over.
    int32_t nextStop() const;
    bool over() const { return next_ >= targets_.size() || missed_; }

  private:
    std::vector<int32_t> targets_;  // mission station numbers, in running order
    size_t next_ = 0;
    bool insideNext_ = false;
    bool missed_ = false;
    int32_t eventStation_ = -1;
};

}  // namespace railmoor
