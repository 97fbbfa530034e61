#pragma once
// The rail level along the line: it follows the land, smoothed, never steeper than the ruling
// gradient, level through the stations, and eased into and out of every change of gradient.
// Where the land stands well above the rails the line runs in a tunnel, where it falls well
// below them it crosses on a bridge; in between it lies in cuttings and on embankments.
#include <cstddef>
#include <vector>

#include "tools/route_generator/line_design.h"
#include "tools/route_generator/natural_land.h"

namespace railmoor::routegen {

// A stretch of the line between two distances along it (it may run past the loop's end).
struct LineStretch {
    double start = 0, length = 0;
};

struct LineProfile {
    double step = 0;             // distance between samples along the line
    std::vector<double> ground;  // the natural land under the centre line
    std::vector<double> rail;    // the rail level
    std::vector<LineStretch> tunnels;
    std::vector<LineStretch> bridges;

    std::size_t count() const { return rail.size(); }
    // The distance along the line of a sample, and the loop's length.
    double DistanceOf(std::size_t sample) const { return static_cast<double>(sample) * step; }
    double loopLength() const { return DistanceOf(count()); }
    // The sample at or before a distance (not negative), taken round the loop.
    std::size_t SampleAt(double distance) const {
        return static_cast<std::size_t>(distance / step) % count();
    }
    // The rail level at a distance along the line, between samples.
    double RailAt(double distance) const;
    bool InTunnel(double distance) const;
    bool OnBridge(double distance) const;
};

// `flats` (in line order) are kept exactly level: the stations with their approaches. Throws
// std::runtime_error when two of them are too far apart in height to be joined.
LineProfile DesignProfile(const LineDesign& line, const NaturalLand& land,
                          const std::vector<LineStretch>& flats);

// True when `distance` lies on the stretch, taken round a loop of the given length.
bool Covers(const LineStretch& stretch, double distance, double loopLength);

}  // namespace railmoor::routegen
