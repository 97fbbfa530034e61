#pragma once
// What the scene's cameras look at: the locomotive of the convoy in the scene.
namespace railmoor {

class VortTrainEngine;

// The scene's locomotive, or null between a convoy's removal and the next spawn.
VortTrainEngine* CameraSubject();

}  // namespace railmoor
