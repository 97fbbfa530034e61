#pragma once
// The heading of the rotation last asked about: the rotation with its roll taken out,
// Euler(pitch, yaw, 0) of its Euler angles. The physics step asks about a segment's two samples
// step after step; the read-back and rebuild run once per segment, bit for bit the same as fresh.
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace railmoor {

// Euler(pitch, yaw, 0), without the turn about the forward axis that would be the identity.
inline engine::Quaternion YawPitch(float pitch, float yaw) {
    float hx = pitch * engine::Mathf::Deg2Rad * 0.5f, hy = yaw * engine::Mathf::Deg2Rad * 0.5f;
    return engine::Quaternion{0, std::sin(hy), 0, std::cos(hy)} *
           engine::Quaternion{std::sin(hx), 0, 0, std::cos(hx)};
}

class HeadingMemo {
  public:
    const engine::Quaternion& Of(const engine::Quaternion& q) {
        if (!valid_ || q.x != rotation_.x || q.y != rotation_.y || q.z != rotation_.z ||
            q.w != rotation_.w) {
            rotation_ = q;
            engine::Vector2 angles = q.PitchYaw();
            heading_ = YawPitch(angles.x, angles.y);
            valid_ = true;
        }
        return heading_;
    }

  private:
    engine::Quaternion rotation_;
    engine::Quaternion heading_;
    bool valid_ = false;
};

}  // namespace railmoor
