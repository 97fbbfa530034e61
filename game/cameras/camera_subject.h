#pragma once
// What the scene's main camera looks at: the locomotive of the convoy in the scene, and whether
// the convoy stands at a station with the station HUD up (the showcase view) or is out on the
// line (the follow view).
namespace railmoor {

class VortTrainEngine;

// The scene's locomotive, or null between a convoy's removal and the next spawn.
VortTrainEngine* CameraSubject();
// The station HUD is showing.
bool StationViewWanted();

}  // namespace railmoor
