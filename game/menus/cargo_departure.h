#pragma once
// The loading scenes around a departure. At every spawn each wagon car gets its scene component
// and the wagons loaded earlier show their loads at once; at a departure from a station the
// queued cars play their scenes while the goods controller flies the camera along the convoy,
// and the driving HUD comes up when the flight is over.
namespace railmoor {

class CargoSceneQueue;
class MenuController;

// After the convoy of the controller's spawned train was built.
void DressCargoCars(MenuController& controller, const CargoSceneQueue& queue);
// Plays and empties the queue; false when nothing plays (the HUD is then the caller's).
bool PlayCargoScenes(MenuController& controller, CargoSceneQueue& queue);

}  // namespace railmoor
