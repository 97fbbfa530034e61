/*
 * Places the camera at an offset from the locomotive each frame and eases it there. `placed_`
 * tells whether the last position may be eased from: it is cleared on a change of view and while
 * there is no locomotive or the station view is wanted, so the next placing is a jump.
 */
#include "game/cameras/convoy_follow_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "game/cameras/camera_subject.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

using engine::Vector3;

ConvoyFollowCamera::ConvoyFollowCamera() {
    RegisterMethod("OnButtonChangeCameraDown", [this] { NextView(); });
}

void ConvoyFollowCamera::NextView() {
    view = (view + 1) % static_cast<int>(views.size());
    placed_ = false;
}

void ConvoyFollowCamera::LateUpdate() {
    VortTrainEngine* locomotive = CameraSubject();
    if (!locomotive || StationViewWanted()) {
        placed_ = false;
        return;
    }
    const View& v = views[static_cast<size_t>(view)];
    engine::Transform& subject = locomotive->transform();
    // The locomotive's forward is where it faces; it drives that way.
    Vector3 forward = subject.forward();
    // Dropping the vertical part keeps the offset level, so a slope does not lift or sink the
    // camera's place behind the locomotive.
    forward.y = 0;
    forward = forward.Normalized();
    Vector3 right = Vector3::Cross(Vector3::up, forward);
    Vector3 wanted =
        subject.position() - forward * v.distance + right * v.side + Vector3::up * v.height;
    engine::Transform& self = transform();
    // The power makes the easing independent of frame rate. With a lag of 0.02, a frame of 1/60
    // second keeps about 0.94 of the gap, and sixty of them leave 0.02.
    float keep = placed_ ? std::pow(lag, engine::Time::unscaledDeltaTime()) : 0;
    self.SetPosition(Vector3::Lerp(wanted, self.position(), keep));
    Vector3 target = subject.position() + forward * v.lookAhead;
    self.SetRotation(engine::Quaternion::LookRotation((target - self.position()).Normalized()));
    placed_ = true;
}

}  // namespace railmoor
