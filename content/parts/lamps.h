#pragma once
// Lamps on the ends of engines and cars: the headlight with the spot light the driver switches,
// and marker or tail lamps.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Light;
}

namespace railmoor::parts {

class VehicleParts;

// A round headlight at `position` looking along +z (facing 1) or -z (facing -1): housing in the
// paint, lens in the lamps.
void AddLamp(VehicleParts& vehicle, const engine::Vector3& position, float facing, float radius,
             const engine::Color& lens);

// The front headlight: a lamp and the spot light "Headlight" shining down the track. The light
// starts switched off, as the driver's light button does.
engine::Light& AddHeadlight(VehicleParts& vehicle, const engine::Vector3& position,
                            float radius = 0.17f);

// Two small lamps `spacing` apart at height y on the end at z.
void AddMarkerLamps(VehicleParts& vehicle, float y, float z, float facing, float spacing,
                    const engine::Color& lens);

}  // namespace railmoor::parts
