#pragma once
// Wheels and what carries them: wheelsets on standard gauge, bogies, and the axle springing of
// steam engines. Wheelsets are child objects turned by the vehicle's WheelSpin; frames go into
// the body's paint.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace railmoor::parts {

class VehicleParts;

// Standard gauge between the rails' inner faces, metres.
inline constexpr float kGauge = 1.435f;
// A steam engine's crank pins sit this far out on its driving wheels' radius.
inline constexpr float kCrankRatio = 0.42f;

enum class WheelStyle {
    Disc,    // cast disc wheels of wagons and modern engines
    Spoked,  // steam engine wheels: spokes, counterweight and crank pin
};

struct WheelsetPlan {
    float radius = 0.46f;  // at the tread
    WheelStyle style = WheelStyle::Disc;
    engine::Color color = engine::Color::FromRgba8(74, 72, 70);
};

// Two wheels on an axle, a child of the pivot at axle height; returns its transform.
engine::Transform& AddWheelset(VehicleParts& vehicle, float z, const WheelsetPlan& plan);

struct BogiePlan {
    int axles = 2;
    float wheelbase = 2.5f;  // first to last axle
    float wheelRadius = 0.46f;
    engine::Color frame = engine::Color::FromRgba8(36, 36, 38);
};

// A bogie centred at z: side frames, axle boxes, springs and bolster in the paint, and its
// wheelsets.
void AddBogie(VehicleParts& vehicle, float z, const BogiePlan& plan);

}  // namespace railmoor::parts
