#include "game/cameras/convoy_follow_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "game/cameras/camera_subject.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

using engine::Vector3;

void ConvoyFollowCamera::LateUpdate() {
    VortTrainEngine* locomotive = CameraSubject();
    if (!locomotive || StationViewWanted()) {
        placed_ = false;
        return;
    }
    engine::Transform& subject = locomotive->transform();
    // The locomotive's forward is where it faces; it drives that way.
    Vector3 forward = subject.forward();
    forward.y = 0;
    forward = forward.Normalized();
    Vector3 wanted = subject.position() - forward * distance + Vector3::up * height;
    engine::Transform& self = transform();
    float keep = placed_ ? std::pow(lag, engine::Time::unscaledDeltaTime()) : 0;
    self.SetPosition(Vector3::Lerp(wanted, self.position(), keep));
    Vector3 target = subject.position() + forward * lookAhead;
    self.SetRotation(engine::Quaternion::LookRotation((target - self.position()).Normalized()));
    placed_ = true;
}

}  // namespace railmoor
