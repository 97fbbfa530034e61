#pragma once
// Turns a vehicle's wheels by the distance its object travelled along its own forward axis since
// the last frame, so the wheels roll with the track whatever moves the vehicle: the locomotive's
// step, a wagon following it. Jumps longer than a few metres (a placement, not a roll) are not
// turned. A steam engine's coupling rods ride round the crank circle of its driving wheels
// without turning, as real ones do.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace railmoor {

class WheelSpin : public engine::Component {
  public:
    struct Wheel {
        engine::Transform* transform = nullptr;  // turns about its local x axis
        float radius = 0.5f;                     // metres, at the rail
    };
    struct Rod {
        engine::Transform* transform = nullptr;
        engine::Vector3 rest;  // local position with the crank pins at the top
        float crank = 0.3f;    // crank pin radius, metres
    };
    std::vector<Wheel> wheels;
    std::vector<Rod> rods;
    // Driving wheel radius that sets the rods' crank angle.
    float rodWheelRadius = 0.8f;
    // Longest travel in one frame that still counts as rolling, metres.
    float maxRollPerFrame = 5;

    void Add(engine::Transform& wheel, float radius) { wheels.push_back({&wheel, radius}); }
    void AddRod(engine::Transform& rod, float crank);
    // Radians the driving wheels have turned since the vehicle was built.
    float crankAngle() const { return crank_angle_; }
    // Turns every wheel as if the vehicle rolled `distance` metres forward (negative: back).
    void Roll(float distance);

    void Start() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    engine::Vector3 last_position_;
    float crank_angle_ = 0;
};

}  // namespace railmoor
