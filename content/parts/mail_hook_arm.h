#pragma once
// The arm that snatches mail bags from trackside posts. It hangs folded up beside the cab and
// swings out to the left of the engine: its local rotation is Euler(angle, -90, 0), with angle -90
// folded and 0 out, which is how the mail hook component drives it.
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace railmoor::parts {

class VehicleParts;

// Folded-up rotation angle and swung-out rotation angle of the arm, degrees.
inline constexpr float kMailHookFolded = -90;
inline constexpr float kMailHookOut = 0;

// The arm "MailHookArm" hinged at `hinge` on the engine's left side.
engine::Transform& AddMailHookArm(VehicleParts& vehicle, const engine::Vector3& hinge);

}  // namespace railmoor::parts
