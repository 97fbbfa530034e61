#pragma once
// Registers every object template of the game's 3D content: locomotives (both path sets),
// wagons, tender cars, station buildings, scenery and the mission spawn-point sets. Call once at
// start-up, before any scene instantiates them; calling again re-registers the same builders.
namespace railmoor {

void RegisterContent();

}  // namespace railmoor
