#include "engine/math/mathf.h"

#include <algorithm>

namespace engine::Mathf {

// Closed-form step of a critically damped spring with stiffness set by omega = 2 / smoothTime:
// x(t) = (c + (v + omega c) t) e^(-omega t), with c the offset from the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = std::exp(-omega * deltaTime);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = current - change;  // the target as seen through the speed limit
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace engine::Mathf
