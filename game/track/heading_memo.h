#pragma once
// The headings of a segment's two samples: each rotation with its roll taken out,
// Euler(pitch, yaw, 0) of its Euler angles, normalised for the blend across the segment. The
// physics step asks about the same two samples step after step, and on moving to the next segment
// its start is the sample that ended the last one: each read-back and rebuild runs once per
// sample, bit for bit the same as fresh.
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

class SegmentHeadings {
  public:
    // The normalised headings of the segment from `start` to `end`.
    const engine::Quaternion& Start(const engine::Quaternion& start) {
        if (!start_.Holds(start))
            start_ = end_.Holds(start) ? end_ : Entry::Of(start);
        return start_.heading;
    }
    const engine::Quaternion& End(const engine::Quaternion& end) {
        if (!end_.Holds(end))
            end_ = start_.Holds(end) ? start_ : Entry::Of(end);
        return end_.heading;
    }

  private:
    struct Entry {
        engine::Quaternion rotation;
        engine::Quaternion heading;
        bool valid = false;

        static Entry Of(const engine::Quaternion& q) {
            engine::Vector2 angles = q.PitchYaw();
            return {q, engine::Quaternion::Normalize(YawPitch(angles.x, angles.y)), true};
        }
        // By value, so that -0 and +0 count as different rotations, as they may round apart.
        bool Holds(const engine::Quaternion& q) const {
            return valid && Same(q.x, rotation.x) && Same(q.y, rotation.y) &&
                   Same(q.z, rotation.z) && Same(q.w, rotation.w);
        }
        static bool Same(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }
    };
    Entry start_, end_;
};

}  // namespace railmoor
