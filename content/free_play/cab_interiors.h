#pragma once
// The cab interiors of the cab view, one per traction kind, riding on the camera (`eye`): a
// steam engine's backhead with its pressure and speed dials, the diesel's desk with notch
// handle and brake valve, the electric's desk with its screen and controller; dials whose
// needles follow the HUD's speed and power. They start switched off.
namespace engine {
class Transform;
}

namespace railmoor {

class CameraController;

void BuildCabInteriors(engine::Transform& eye, CameraController& controller);

}  // namespace railmoor
