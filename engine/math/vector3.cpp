/*
 * Moves a point towards a target like a damped spring, keeping its speed between calls in the
 * caller's velocity.
 */
#include "engine/math/vector3.h"

#include <algorithm>

namespace engine {

// Same spring as Mathf::SmoothDamp, with the speed limit applied to the offset's length.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = std::exp(-omega * deltaTime);
    // With maxSpeed 10 and smoothTime 0.5, an offset of length 20 is cut to 5.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // A positive dot product means the step went past target: stop there, with no leftover speed.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vector3{};
    }
    return output;
}

}  // namespace engine
