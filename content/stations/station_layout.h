#pragma once
// Where things stand at a station, in the station's own frame: the track runs along +z through
// the origin at rail-top height, the platform lies on its +x side, the buildings beyond it.
namespace railmoor::stations {

inline constexpr float kGroundY = -0.7f;      // the ground beside the track
inline constexpr float kPlatformEdge = 1.7f;  // from the track's centre line
inline constexpr float kPlatformWidth = 7;
inline constexpr float kPlatformBack = kPlatformEdge + kPlatformWidth;
// Long enough for a locomotive and twenty wagons, centred on the convoy point.
inline constexpr float kPlatformLength = 330;

// Building stages, one per city level: stage i shows while i < CitieManager::cityLevel.
inline constexpr int kStageCount = 11;

}  // namespace railmoor::stations
