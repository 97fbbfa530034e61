#pragma once
// A rig of head nodes the game camera can sit on. The enabled node sways gently: it walks
// through a list of small turn rates, one step every 3 to 5 seconds and back again, so the sway
// always returns. The cab view puts the camera on the cab's head node. In a rig of several nodes,
// a press moves the camera on to the next node by id.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace railmoor {

// Marks the camera the head nodes carry.
class GameCamera : public engine::Component {
  public:
    bool WantsFixedUpdate() const override { return false; }
};

class HeadMovement : public engine::Component {
  public:
    static constexpr int kSwaySteps = 15;  // the list holds these and their negations
    static constexpr float kChangeDelay = 0.1f;

    // This node's place in the rig.
    int32_t idCamera = 0;
    // Degrees a second of turn per unit of a list entry.
    float sp = 0.3f;
    std::vector<engine::Vector3> lstMovimentos;
    int32_t indice = 0;
    bool cameraEnable = false;
    engine::Vector3 firstPosition, firstRotation;
    bool subindoIndice = true;
    // Node 0 takes the camera when it starts; a rig switched on by someone else clears this.
    bool takesCameraAtStart = true;
    // A tap, the C key or a left click moves to the next node; clear it where those already
    // mean something else.
    bool pressSwitchesNode = true;

    HeadMovement();
    // Records the resting pose and draws the sway list, so the node can be enabled at once.
    void Awake() override;
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    void enable();
    void disable();
    void reRandom();
    void changeCamera();

  private:
    engine::Vector3 sway_;  // turned so far from the recorded angles
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace railmoor
