#pragma once
// Where the stations lie along the closed line, for drive times between them.
#include <array>
#include <string>

#include "game/data/cities.h"
#include "game/economy/balancing_tables.h"

namespace railmoor::economy_sim {

class RouteMap {
  public:
    // From the packaged line "waypoints" when it can be read, else from a fixed table of
    // approximate distances along a 14 km loop.
    static RouteMap Load();

    // Metres along the shorter way round (the convoy can be reversed at a station).
    double Distance(Cities from, Cities to) const;
    double LoopLength() const { return loop_length_; }
    // Where the distances came from, for the report.
    const std::string& Source() const { return source_; }

  private:
    static RouteMap FixedTable();

    // Offset of each station's platform centre from the start of the loop.
    std::array<double, kCityColumns> offset_{};
    double loop_length_ = 0;
    std::string source_;
};

}  // namespace railmoor::economy_sim
