/*
 * Follows a convoy along one route. The constructor reduces the route to an ordered list of
 * required stops, and Observe, fed with zone and speed, moves through that list one stop at a
 * time. Stations and zones are numbered differently, so they are matched through the station's
 * name.
 */
#include "game/missions/mission_run.h"

#include <cmath>

#include "game/data/cities.h"
#include "game/data/station_names.h"

namespace railmoor {

int32_t MissionStationCity(int32_t station) {
    const auto city = ParseCities(MissionStationName(station));
    return city ? static_cast<int32_t>(*city) : -1;
}

std::string MissionStationName(int32_t station) {
    return ToString(static_cast<StationRealNames>(station));
}

std::string DescribeRoute(std::string_view train_key, int32_t index, const MissionConfig& route) {
    std::string stations, stops;
    for (size_t i = 0; i < route.StationList.size(); ++i) {
        const std::string name = MissionStationName(route.StationList[i]);
        stations += (i ? " " : "") + name;
        if (i > 0 && i < route.StationEnabled.size() && route.StationEnabled[i])
            stops += (stops.empty() ? "" : " ") + name;
    }
    return "mission " + std::string(train_key) + " route " + std::to_string(index) + ": " +
           stations + " (stops " + stops + ") " + (route.IsInverted ? "back" : "going");
}

MissionRun::MissionRun(const MissionConfig& route) {
    const size_t count = route.StationList.size();
    // For four stations with only the second flagged, the targets are the second and the fourth. A
    // flag list shorter than the stations counts as unflagged beyond its end, and a route of fewer
    // than two stations is over from the start.
    for (size_t i = 1; i < count; ++i)
        if (i + 1 == count || (i < route.StationEnabled.size() && route.StationEnabled[i]))
            targets_.push_back(route.StationList[i]);
}

int32_t MissionRun::nextStop() const {
    return over() ? -1 : targets_[next_];
}

MissionRun::Event MissionRun::Observe(int32_t zoneCity, float speed) {
    if (over())
        return Event::None;
    const int32_t target = targets_[next_];
    if (zoneCity == MissionStationCity(target)) {
        insideNext_ = true;
        if (std::fabs(speed) > kStopSpeed)
            return Event::None;
        eventStation_ = target;
        // Cleared so that leaving the station just served is not taken for missing the next one.
        insideNext_ = false;
        ++next_;
        return over() ? Event::Completed : Event::Stopped;
    }
    // The next stop's zone has not been entered yet, so open track and other stations' zones
    // change nothing.
    if (!insideNext_)
        return Event::None;
    eventStation_ = target;
    missed_ = true;
    return Event::Missed;
}

}  // namespace railmoor
