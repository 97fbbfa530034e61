/*
 * Turns a train path into a closed polyline that can be sampled by distance or searched by
 * position. The constructor fills the points, their running distances and a grid of cells. PointAt
 * and DirectionAt go through Locate, Stretch goes through PointAt, and DistanceFrom reads only the
 * grid.
 */
#include "content/free_play/track_line.h"

#include <algorithm>
#include <cmath>

namespace railmoor {

using engine::Vector3;

namespace {
// Cells as wide as the search radius let DistanceFrom look at just the 3 by 3 block around a
// position.
constexpr float kCellSize = TrackLine::kSearchRadius;
}

TrackLine::TrackLine(const TrainPath& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        // Each distance is stored before its segment is added, and the modulo closes the loop: a
        // square of side 10 gives 0, 10, 20, 30 and a length of 40.
        points_.push_back(path[i].position);
        along_.push_back(length_);
        length_ += Vector3::Distance(path[i].position, path[(i + 1) % path.size()].position);
    }
    for (const Vector3& p : points_)
        grid_[Cell(p.x, p.z)].push_back(p);
}

long long TrackLine::Cell(float x, float z) {
    auto cx = static_cast<long long>(std::floor(x / kCellSize));
    auto cz = static_cast<long long>(std::floor(z / kCellSize));
    // DistanceFrom builds its keys with the same formula, so the two must change together.
    return cx * 1000003LL + cz;
}

void TrackLine::Locate(float distance, size_t& segment, float& t) const {
    segment = 0;
    t = 0;
    if (points_.empty())
        return;
    // fmod keeps the sign of its input, hence the correction: on a line of 40, -5 becomes 35.
    float d = std::fmod(distance, length_);
    if (d < 0)
        d += length_;
    // Finds the first point beyond d; the segment starts one before it. In the square, 25 gives
    // segment 2 and a fraction of 0.5.
    auto after = std::upper_bound(along_.begin(), along_.end(), d);
    segment = static_cast<size_t>(after - along_.begin()) - 1;
    float end = segment + 1 < along_.size() ? along_[segment + 1] : length_;
    // The test avoids dividing by zero where two neighbouring points coincide.
    t = end > along_[segment] ? (d - along_[segment]) / (end - along_[segment]) : 0;
}

Vector3 TrackLine::PointAt(float distance) const {
    if (points_.empty())
        return Vector3::zero;
    size_t segment = 0;
    float t = 0;
    Locate(distance, segment, t);
    const Vector3& next = points_[(segment + 1) % points_.size()];
    return Vector3::LerpUnclamped(points_[segment], next, t);
}

Vector3 TrackLine::DirectionAt(float distance) const {
    if (points_.empty())
        return Vector3::forward;
    size_t segment = 0;
    float t = 0;
    Locate(distance, segment, t);
    // Constant along a segment, so the heading jumps at the points instead of blending.
    return (points_[(segment + 1) % points_.size()] - points_[segment]).Normalized();
}

std::vector<Vector3> TrackLine::Stretch(float from, float length, float step) const {
    std::vector<Vector3> points;
    // At least one step, and never wider than asked: length 10 with step 3 gives 4 steps of 2.5,
    // so 5 points.
    int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= steps; ++i)
        points.push_back(
            PointAt(from + length * static_cast<float>(i) / static_cast<float>(steps)));
    return points;
}

float TrackLine::DistanceFrom(float x, float z) const {
    float best = kSearchRadius;
    auto cx = static_cast<long long>(std::floor(x / kCellSize));
    auto cz = static_cast<long long>(std::floor(z / kCellSize));
    for (long long i = cx - 1; i <= cx + 1; ++i)
        for (long long k = cz - 1; k <= cz + 1; ++k) {
            auto found = grid_.find(i * 1000003LL + k);
            if (found == grid_.end())
                continue;
            for (const Vector3& p : found->second)
                best = std::min(best, std::hypot(p.x - x, p.z - z));
        }
    return best;
}

}  // namespace railmoor
