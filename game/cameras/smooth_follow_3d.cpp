/*
 * Places the camera relative to its target in LateUpdate, either rigidly in the target's own axes
 * or with eased yaw and height. The easing starts from the camera's own transform, so whatever
 * else moves the camera also shifts where the easing begins.
 */
#include "game/cameras/smooth_follow_3d.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace railmoor {

using engine::Quaternion;
using engine::Vector3;

SmoothFollow3D::SmoothFollow3D() {
    RegisterMethod("Start", [this] { Start(); });
}

void SmoothFollow3D::LateUpdate() {
    if (!inGame || !target)
        return;
    engine::Transform& self = transform();
    if (!smoothRotation) {
        self.SetPosition(target->TransformPoint({0, height, -distance}));
        self.LookAt(target->position(), target->up());
        return;
    }
    const float dt = engine::Time::deltaTime();
    // With damping 10 and a frame of 0.02 s a fifth of the gap closes: 40 towards 90 gives 50.
    const float yaw = engine::Mathf::LerpAngle(self.eulerAngles().y, target->eulerAngles().y,
                                               rotationDamping * dt);
    const float y =
        engine::Mathf::Lerp(self.position().y, target->position().y + height, heightDamping * dt);
    Vector3 at = target->position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward * distance;
    at.y = y;
    self.SetPosition(at);
    self.LookAt(target->position());
}

}  // namespace railmoor
