/*
 * Places the stations as offsets along a closed loop and measures the shorter way between two of
 * them. Load takes the offsets from the marked samples of the packaged line; if the text is
 * absent, does not parse or leaves a station without samples, it uses the fixed table as a whole.
 * Offsets and loop length must come from the same source, since Distance relies on both.
 */
#include "tools/economy_sim/route_map.h"

#include <cmath>
#include <vector>

#include "engine/resources/resources.h"
#include "game/track/train_path_holder.h"

namespace railmoor::economy_sim {
namespace {

// Until the packaged line exists: the stations in line order with the metres to the next one.
struct Leg {
    Cities station;
    double to_next;
};
constexpr std::array<Leg, kCityColumns> kFixedLine{{
    {Cities::Boston, 1000},
    {Cities::Montreal, 1400},
    {Cities::Winnipeg, 1500},
    {Cities::Vancouver, 1300},
    {Cities::Detroit, 800},
    {Cities::Chicago, 1400},
    {Cities::Denver, 1300},
    {Cities::Portland, 1100},
    {Cities::San_Francisco, 1000},
    {Cities::Las_Vegas, 1300},
    {Cities::Kansas_City, 1100},
    {Cities::New_York, 800},
}};

}  // namespace

RouteMap RouteMap::FixedTable() {
    RouteMap map;
    for (const Leg& leg : kFixedLine) {
        // The offset is stored before the leg is added: Boston gets 0, Montreal 1000, Winnipeg
        // 2400. New York's last 800 m close the loop at 14000.
        map.offset_[static_cast<std::size_t>(leg.station)] = map.loop_length_;
        map.loop_length_ += leg.to_next;
    }
    map.source_ = "fixed table of approximate distances";
    return map;
}

RouteMap RouteMap::Load() {
    auto text = engine::Resources::LoadText("waypoints");
    if (!text)
        return FixedTable();
    std::string error;
    auto holder = ParseTrainPath(*text, error);
    if (!holder)
        return FixedTable();
    const TrainPath& path = holder->waypoints;

    // Platform centre of each station: the middle of the run of samples marked with it.
    std::vector<double> start(path.size());
    RouteMap map;
    for (std::size_t i = 0; i < path.size(); ++i) {
        start[i] = map.loop_length_;
        map.loop_length_ += path[i].distance;
    }
    std::array<double, kCityColumns> sum{};
    std::array<int, kCityColumns> samples{};
    std::array<double, kCityColumns> first{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!path[i].onStation || !IsDefined(static_cast<Cities>(path[i].cityIndex)))
            continue;
        auto c = static_cast<std::size_t>(path[i].cityIndex);
        double at = start[i] + path[i].distance / 2;
        if (samples[c] == 0)
            first[c] = at;
        // A zone across the end of the loop: count its samples after the wrap.
        if (at - first[c] > map.loop_length_ / 2)
            at -= map.loop_length_;
        // Example on a 14000 m loop: samples at 50 and 13950 m are summed as 50 and -50, so the
        // centre is 0, not 7000.
        sum[c] += at;
        ++samples[c];
    }
    for (std::size_t c = 0; c < samples.size(); ++c) {
        if (samples[c] == 0)
            return FixedTable();
        // The mean can be below zero after that shift, and fmod keeps the sign, so a loop length
        // is added first: -50 becomes 13950.
        map.offset_[c] = std::fmod(sum[c] / samples[c] + map.loop_length_, map.loop_length_);
    }
    map.source_ = "packaged line \"waypoints\"";
    return map;
}

double RouteMap::Distance(Cities from, Cities to) const {
    double d =
        std::abs(offset_[static_cast<std::size_t>(from)] - offset_[static_cast<std::size_t>(to)]);
    // Boston at 0 and New York at 13200 of 14000 m are 800 m apart, not 13200.
    return std::min(d, loop_length_ - d);
}

}  // namespace railmoor::economy_sim
