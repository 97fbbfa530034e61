#pragma once
// The points the scene's cameras use on a locomotive: "PivotMenuCameras", 2 m under the driver's
// eye (the driving views sit the camera 2 m above it), and the four station showcase viewpoints
// "PivotCamera0" to "PivotCamera3" round the engine, each looking at it.
#include "engine/math/vector3.h"

namespace railmoor::parts {

class VehicleParts;

// `driverEye` in the body's frame (z from the rear buffer beam -length/2 to the front one).
void AddCameraPoints(VehicleParts& vehicle, const engine::Vector3& driverEye, float length);

}  // namespace railmoor::parts
