/*
 * Swings the camera round the locomotive's front while the station view is wanted, writing the
 * whole pose in LateUpdate. Otherwise it only zeroes its clock, so the next visit begins at
 * `startAngle`.
 */
#include "game/cameras/station_showcase_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/cameras/camera_subject.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

using engine::Quaternion;
using engine::Vector3;

void StationShowcaseCamera::LateUpdate() {
    VortTrainEngine* locomotive = CameraSubject();
    if (!locomotive || !StationViewWanted()) {
        elapsed_ = 0;
        return;
    }
    // Unscaled time keeps the swing independent of the game's time scale. With the defaults the
    // angle goes from 35 to 55 at 22.5 s, to 15 at 67.5 s, and repeats every 90 s.
    elapsed_ += engine::Time::unscaledDeltaTime();
    // A slow swing to and fro, which reads as a turntable more than a spin.
    float angle =
        startAngle + swing * std::sin(elapsed_ * degreesPerSecond * engine::Mathf::Deg2Rad);
    engine::Transform& subject = locomotive->transform();
    Vector3 forward = subject.forward();
    // Flattened so that a gradient does not tilt the circle.
    forward.y = 0;
    forward = forward.Normalized();
    Vector3 offset = Quaternion::AngleAxis(angle, Vector3::up) * forward * distance;
    engine::Transform& self = transform();
    self.SetPosition(subject.position() + offset + Vector3::up * height);
    Vector3 target = subject.position() + Vector3::up * 2.5f - forward * 6;
    self.SetRotation(Quaternion::LookRotation((target - self.position()).Normalized()));
}

}  // namespace railmoor
