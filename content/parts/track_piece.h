#pragma once
// A straight piece of standard-gauge track: ballast bed, sleepers and two rails, with the rail
// tops at the height the vehicles' origins run at (the track path's samples).
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor::parts {

// How far the track path's samples lie above the ground under the track.
inline constexpr float kRailTopOverGround = 0.7f;
// Sleepers lie this far apart, centre to centre, on straight pieces and on the laid line alike.
inline constexpr float kSleeperSpacing = 0.65f;

// A track from `start` (rail-top height, centre line) running `length` metres along +z of the
// parent's frame, as one object with its ballast, sleepers and rails.
engine::GameObject& AddStraightTrack(engine::Transform* parent, const engine::Vector3& start,
                                     float length);

}  // namespace railmoor::parts
