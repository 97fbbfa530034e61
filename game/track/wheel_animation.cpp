/*
 * Turns the wheels by elapsed time, not by frame: at speed 0.5, a 0.02 second frame turns each 3.6
 * degrees.
 */
#include "game/track/wheel_animation.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace railmoor {

void WheelAnimation::SetSpeed(std::string_view clip, float playbackSpeed) {
    if (clip == clipName)
        speed_ = playbackSpeed;
}

void WheelAnimation::Update() {
    float degrees = 360.0f * speed_ * engine::Time::deltaTime();
    for (engine::Transform* wheel : wheels)
        wheel->Rotate({degrees, 0, 0});
}

}  // namespace railmoor
