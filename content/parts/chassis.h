#pragma once
// The underframe and running gear of a whole vehicle: two bogies, or two fixed axles in axle
// guards on leaf springs, with the end gear at both ends.
#include "content/parts/running_gear.h"
#include "engine/math/color.h"

namespace railmoor::parts {

class VehicleParts;

struct ChassisPlan {
    float length = 20;  // over the buffer beams
    float width = 2.9f;
    float frameTopY = 1.25f;
    float bogieCentres = 14;  // between bogie centres; for two axles, the wheelbase
    BogiePlan bogie;
    engine::Color frame = engine::Color::FromRgba8(36, 36, 38);
    bool frontGear = true;  // buffers and hook at +z
    bool rearGear = true;   // and at -z
};

void AddBogieChassis(VehicleParts& vehicle, const ChassisPlan& plan);
// Short wagons: the axles sit in the frame itself, in axle guards hung on leaf springs.
void AddTwoAxleChassis(VehicleParts& vehicle, const ChassisPlan& plan);

}  // namespace railmoor::parts
