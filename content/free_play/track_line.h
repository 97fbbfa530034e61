#pragma once
// The track path as a closed centre line at rail-top height with distances along it, for laying
// the railway and the scenery out along the line.
#include <unordered_map>
#include <vector>

#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace railmoor {

class TrackLine {
  public:
    explicit TrackLine(const TrainPath& path);

    float length() const { return length_; }
    bool empty() const { return points_.empty(); }

    // On the line at a distance from sample 0 in path direction, any distance wrapping round;
    // the origin on an empty line.
    engine::Vector3 PointAt(float distance) const;
    // The unit direction of travel there (+z on an empty line).
    engine::Vector3 DirectionAt(float distance) const;
    // Points from `from` over `length` metres, `step` apart, both ends included.
    std::vector<engine::Vector3> Stretch(float from, float length, float step) const;

    // Horizontal distance from (x, z) to the nearest line point; points further than the
    // search radius report that radius.
    float DistanceFrom(float x, float z) const;
    static constexpr float kSearchRadius = 120;

  private:
    // Segment index and fraction at a wrapped distance.
    void Locate(float distance, size_t& segment, float& t) const;
    static long long Cell(float x, float z);

    std::vector<engine::Vector3> points_;
    std::vector<float> along_;  // distance of each point from point 0
    float length_ = 0;
    std::unordered_map<long long, std::vector<engine::Vector3>> grid_;
};

}  // namespace railmoor
