#pragma once
// The loading scene of one wagon car, played as the convoy leaves the station where the wagon
// was filled from empty: passengers walk aboard, a screw conveyor pours bulk goods into an
// open wagon, a crane swings a load onto a flat, a tank is filled, a crate rolls into a van.
// Bulk goods and crane loads stay on the wagon (marked WagonLoad) until they are delivered.
// Every piece is a child of the car, so a convoy removed mid-scene takes its scene with it; the
// pieces stand on the platform side of the car and keep only the car's heading.
#include <string>
#include "engine/core/component.h"

#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "game/data/wagon.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class GoodsController;

class GoodsAnimations : public engine::Component {
  public:
    // The wagon record whose scene plays.
    Wagon wagon;
    // +1 when the platform lies on the car's +x side, -1 on its -x side.
    float platformSide = -1;

    // Starts the scene of the wagon's model; Empty has none.
    void InstantiageWagonItem(const Wagon& loaded);
    // Puts the load a finished scene would have left, at once: for a wagon loaded earlier.
    void PlaceLoad(const Wagon& loaded);
    // The scene still runs.
    bool Playing() const { return playing_; }

    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    engine::Routine Passengers();
    engine::Routine ScrewConveyor(int item, bool fuel);
    engine::Routine Crane(int item);
    engine::Routine ClosedItem(int item);

    // A template instance under the car at `local` (x mirrored to the platform side), turned
    // by `yaw` about the vertical; null when the template is missing.
    engine::GameObject* Spawn(const std::string& path, engine::Vector3 local, float yaw = 0);
    engine::GameObject* SpawnLoad(int item, bool crane, float height);

    GoodsController* controller_ = nullptr;
    bool playing_ = false;
};

}  // namespace railmoor
