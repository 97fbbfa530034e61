#pragma once
// The free-play wreck camera: from the far view's set-up it closes in on the tipped locomotive
// and circles it slowly, looking at a point that goes with the locomotive but not with its
// tumbling. The point lives in the convoy, so it goes with the wreck at the respawn.
namespace engine {
class Transform;
}

namespace railmoor {

class VortTrainEngine;

namespace WreckView {

inline constexpr float kDistance = 30;
inline constexpr float kHeight = 12;
inline constexpr float kTurnRate = 20;  // degrees a second
inline constexpr float kFieldOfView = 50;
inline constexpr const char* kCentreName = "WreckCentre";

// Cuts to the wreck; returns the point the camera circles, or null without a main camera.
engine::Transform* Show(VortTrainEngine& locomotive);

}  // namespace WreckView
}  // namespace railmoor
