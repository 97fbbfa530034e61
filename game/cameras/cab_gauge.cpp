/*
 * Turns the needle each frame to match the scene locomotive's speed or power; the needle is looked
 * up once in Start, and without it or a locomotive Update does nothing.
 */
#include "game/cameras/cab_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "game/cameras/camera_subject.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {

void CabGauge::Start() {
    needle_ = transform().Find(names::kNeedle);
}

float CabGauge::Fraction(Reading reading, const VortTrainEngine& locomotive) {
    const float value =
        reading == Reading::Speed ? std::fabs(locomotive.speed) : std::fabs(locomotive.potency);
    const float full = reading == Reading::Speed ? locomotive.maxSpeed : locomotive.maxPotency;
    // A full scale of zero or less reads as 0 and is never divided by; a reading beyond full scale
    // stops at 1.
    return full > 0 ? std::clamp(value / full, 0.0f, 1.0f) : 0.0f;
}

void CabGauge::Update() {
    const VortTrainEngine* locomotive = CameraSubject();
    if (!needle_ || !locomotive)
        return;
    // With the default angles, rest gives 135 degrees, half scale 135 - 270 * 0.5 = 0, and full
    // scale -135.
    needle_->SetLocalRotation(
        engine::Quaternion::Euler(0, 0, zeroAngle - sweepDegrees * Fraction(reading, *locomotive)));
}

}  // namespace railmoor
