#pragma once
// Registers every object template of the game's 3D content: locomotives (both path sets),
// wagons, tender cars, station buildings and scenery. Call once at start-up, before any scene
// instantiates them; calling again re-registers the same builders.
namespace railmoor {

void RegisterContent();

}  // namespace railmoor
