#pragma once
// The Euler angles of the rotation last asked about. The physics step reads back the same
// rotations step after step (the segment's two samples, the roll reference, the body as it was
// left); each read-back costs seven double-precision transcendental calls, so repeats are served
// from here, bit for bit the same as a fresh conversion.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace railmoor {

class EulerMemo {
  public:
    const engine::Vector3& Of(const engine::Quaternion& q) {
        if (!valid_ || q.x != rotation_.x || q.y != rotation_.y || q.z != rotation_.z ||
            q.w != rotation_.w) {
            rotation_ = q;
            angles_ = q.EulerAngles();
            valid_ = true;
        }
        return angles_;
    }

  private:
    engine::Quaternion rotation_;
    engine::Vector3 angles_;
    bool valid_ = false;
};

}  // namespace railmoor
