#pragma once
// The one goods controller of the free-play scene: it names the templates of the loading scenes
// and flies the game camera along the convoy while they play, from the last wagon to the front,
// then hands the camera back and brings the driving HUD up. Each point of the flight has a time
// limit, so a point the camera cannot reach never holds the HUD back.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace railmoor {

class GoodsController : public engine::Component {
  public:
    // Template paths. Crane items: fruit, products, logs. Conveyor particles and loads: corn,
    // coal, gold, then the fuel stream. Closed items: money, livestock, electronics.
    std::string craneTemplate = "Cargo/Crane";
    std::array<std::string, 3> craneItems{"Cargo/CraneFruit", "Cargo/CraneProducts",
                                          "Cargo/CraneLogs"};
    std::string screwConveyorTemplate = "Cargo/ScrewConveyor";
    std::array<std::string, 4> conveyorParticles{"Cargo/PourCorn", "Cargo/PourCoal",
                                                 "Cargo/PourGold", "Cargo/PourFuel"};
    std::array<std::string, 3> wagonLoads{"Cargo/LoadCorn", "Cargo/LoadCoal", "Cargo/LoadGold"};
    std::array<std::string, 3> closedItems{"Cargo/CrateMoney", "Cargo/CrateLivestock",
                                           "Cargo/CrateElectronics"};
    std::string waypointMarker = "Cargo/Marker";
    std::vector<std::string> passengers{"Cargo/Passenger0", "Cargo/Passenger1", "Cargo/Passenger2",
                                        "Cargo/Passenger3"};

    static constexpr float kLookAtSpeed = 10;
    // Seconds the camera may take to reach one point before it goes on to the next.
    static constexpr float kPointTimeLimit = 3;
    // The flight waits this long after the scenes start.
    static constexpr float kStartDelay = 1;

    engine::Transform* cameraGame = nullptr;
    // An animation was queued since the last departure.
    bool cameraInWagon = false;
    int32_t waypointIndex = -1;
    float walkingSpeed = 0;
    float lookAtSpeed = kLookAtSpeed;
    bool cameraCanMove = false;
    // Called when the flight is over (the driving HUD comes up).
    std::function<void()> onFinished;

    GoodsController();

    // Starts the flight over the convoy's wagons; a convoy without wagons finishes at once.
    void StartAnimations();
    // The flight is running or about to.
    bool Flying() const { return flying_; }
    // +1 when the platform of the station the convoy stands at lies on the car's +x side.
    static float PlatformSide(const engine::Transform& car);

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void started();
    void Finish();
    // Switches the cameras that usually drive the game camera.
    void SetCameraDrivers(bool enabled);

    // Where the camera passes each wagon, front to back.
    std::vector<engine::Vector3> cameraPosition;
    std::vector<engine::Vector3> lookAt;
    float pointTime_ = 0;
    bool flying_ = false;
};

}  // namespace railmoor
