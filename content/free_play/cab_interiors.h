#pragma once
// The cab interiors of the cab view, one per traction kind, riding on the camera (`eye`): a
// steam engine's backhead with its pressure and speed dials, the diesel's desk with notch
// handle and brake valve, the electric's desk with its screen and controller; dials whose
// needles follow the HUD's speed and power. They start switched off.
namespace engine {
class Transform;
}

namespace railmoor {

class CabController;
class CameraController;

// The front window's opening in the eye's frame (metres): ±halfWidth across, sill to header
// high, `depth` ahead.
struct CabWindow {
    static constexpr float halfWidth = 1.05f;
    static constexpr float sill = -0.12f;
    static constexpr float header = 0.6f;
    static constexpr float depth = 1.45f;
};

void BuildCabInteriors(engine::Transform& eye, CameraController& controller);
// What the cab view sees on the window itself, one overlay per traction kind (indexed as
// `Train::TrainType`, which is each locomotive's `indexOfCab`): the glass with its tint and
// reflections, the diesel's wiper, the electric's pair, the steam engine's sooted pane. They
// start switched off.
void BuildCabOverlays(engine::Transform& eye, CabController& overlays);

}  // namespace railmoor
