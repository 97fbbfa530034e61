/*
 * Shapes the ground round the railway and maps the land's regions on the same grid plan.
 * GradeTerrain works in two passes: the first finds the closest centre line sample for each grid
 * point near the line, the second takes the natural height and limits it by that sample's rail
 * height. The first pass must be complete before the second, as a later sample may be closer.
 * MapRegions is independent of the line and reads only the natural land.
 */
#include "tools/route_generator/earthworks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace railmoor::routegen {
namespace {

// The formation lies this far below the rails; its half-width, out on the line and in the
// station yards; side slopes rise or fall one metre for every two.
constexpr double kBallastDepth = 0.5;
constexpr double kFormationHalfWidth = 4;
constexpr double kYardHalfWidth = 18;
constexpr double kSideSlope = 0.5;
// Ground this far from the line or farther keeps its natural height. Just inside it, the slopes
// allow 28 m above or below the formation, or 21 m at a yard, so natural ground within that range
// joins without a step.
constexpr double kReach = 60;
constexpr std::size_t kNoSample = SIZE_MAX;

}  // namespace

RailwayTerrain GradeTerrain(const GridPlan& grid, const NaturalLand& land, const LineDesign& line,
                            const LineProfile& profile, const std::vector<LineStretch>& yards) {
    const int n = grid.resolution;
    RailwayTerrain terrain;
    terrain.originX = static_cast<float>(grid.originX);
    terrain.originZ = static_cast<float>(grid.originZ);
    terrain.cellSize = static_cast<float>(grid.cellSize);
    terrain.resolution = n;
    const auto side = static_cast<std::size_t>(n);
    const std::size_t count = side * side;
    // Rows and columns are signed where the reach round a sample is clipped to the grid.
    auto cell = [side](int r, int c) {
        return static_cast<std::size_t>(r) * side + static_cast<std::size_t>(c);
    };

    // The nearest centre line sample of every grid point within reach.
    std::vector<double> nearest(count, kReach);
    // Distances start at kReach, so a point gets a sample only when it is strictly closer than
    // that; kNoSample marks the rest.
    std::vector<std::size_t> sample(count, kNoSample);
    for (std::size_t i = 0; i < profile.count(); ++i) {
        PlanPose pose = line.At(profile.DistanceOf(i));
        // Only the square of grid points round the sample is visited. With the origin at 0, cells
        // of 25 m and x = 100, the columns run from 1 to 7. A sample far off the grid gives an
        // empty range.
        int c0 = std::max(
            0, static_cast<int>(std::floor((pose.x - kReach - grid.originX) / grid.cellSize)));
        int c1 = std::min(
            n - 1, static_cast<int>(std::ceil((pose.x + kReach - grid.originX) / grid.cellSize)));
        int r0 = std::max(
            0, static_cast<int>(std::floor((pose.z - kReach - grid.originZ) / grid.cellSize)));
        int r1 = std::min(
            n - 1, static_cast<int>(std::ceil((pose.z + kReach - grid.originZ) / grid.cellSize)));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                double d = std::hypot(grid.originX + c * grid.cellSize - pose.x,
                                      grid.originZ + r * grid.cellSize - pose.z);
                std::size_t k = cell(r, c);
                // Where two parts of the line are both within reach, the closer one shapes the
                // ground; on a tie the earlier sample stays.
                if (d < nearest[k]) {
                    nearest[k] = d;
                    sample[k] = i;
                }
            }
    }

    terrain.heights.resize(count);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            std::size_t k = cell(r, c);
            double height =
                land.Height(grid.originX + c * grid.cellSize, grid.originZ + r * grid.cellSize);
            const double s = sample[k] == kNoSample ? 0.0 : profile.DistanceOf(sample[k]);
            // The test uses the closest sample, so ground beside a tunnel or bridge is left
            // natural across the full reach.
            if (sample[k] != kNoSample && !profile.InTunnel(s) && !profile.OnBridge(s)) {
                bool yard = std::any_of(yards.begin(), yards.end(), [&](const LineStretch& y) {
                    return Covers(y, s, line.length());
                });
                double halfWidth = yard ? kYardHalfWidth : kFormationHalfWidth;
                double formation = profile.rail[sample[k]] - kBallastDepth;
                // The permitted difference is zero across the flat width and grows beyond it. With
                // rails at 20, the formation is at 19.5; 10 m out on the open line the slope is 3,
                // so ground at 30 is cut to 22.5 and ground at 18 stays. In a yard the same point
                // becomes 19.5.
                double slope = kSideSlope * std::max(0.0, nearest[k] - halfWidth);
                height = std::clamp(height, formation - slope, formation + slope);
            }
            terrain.heights[k] = static_cast<float>(height);
        }
    return terrain;
}

// Regions are sampled at cell centres, half a cell in from the grid points that carry the heights.
// Cells are stored row by row, with the column changing fastest, so a reader must index them in
// that order.
RailwayRegions MapRegions(const GridPlan& grid, const NaturalLand& land) {
    RailwayRegions regions;
    regions.originX = static_cast<float>(grid.originX);
    regions.originZ = static_cast<float>(grid.originZ);
    regions.cellSize = static_cast<float>(grid.cellSize);
    regions.resolution = grid.resolution;
    for (int r = 0; r < grid.resolution; ++r)
        for (int c = 0; c < grid.resolution; ++c)
            regions.cells.push_back(land.Region(grid.originX + (c + 0.5) * grid.cellSize,
                                                grid.originZ + (r + 0.5) * grid.cellSize));
    return regions;
}

}  // namespace railmoor::routegen
