#include "content/parts/wheel_spin.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace railmoor {

void WheelSpin::AddRod(engine::Transform& rod, float crank) {
    rods.push_back({&rod, rod.localPosition(), crank});
}

void WheelSpin::Roll(float distance) {
    for (const Wheel& wheel : wheels) {
        if (!wheel.transform || wheel.radius <= 0)
            continue;
        // Rolling forward turns the wheel's front down: a positive turn about its x axis.
        wheel.transform->Rotate({distance / wheel.radius * engine::Mathf::Rad2Deg, 0, 0});
    }
    if (rods.empty() || rodWheelRadius <= 0)
        return;
    crank_angle_ = std::remainder(crank_angle_ + distance / rodWheelRadius, 2 * engine::Mathf::kPi);
    // The pin starts at the top of its circle; turning the front down carries it forward.
    float up = std::cos(crank_angle_) - 1, ahead = std::sin(crank_angle_);
    for (const Rod& rod : rods)
        rod.transform->SetLocalPosition(rod.rest + engine::Vector3{0, up, ahead} * rod.crank);
}

void WheelSpin::Start() {
    last_position_ = transform().position();
}

void WheelSpin::LateUpdate() {
    engine::Vector3 now = transform().position();
    engine::Vector3 moved = now - last_position_;
    last_position_ = now;
    if (moved.SqrMagnitude() > maxRollPerFrame * maxRollPerFrame)
        return;
    Roll(engine::Vector3::Dot(moved, transform().forward()));
}

}  // namespace railmoor
