#pragma once
// The seven driving views round the locomotive and the tunnel view. Each view sets up the main
// camera: its parent, near plane and field of view, the follow and view-port behaviours, and the
// cab interior and overlay, which only the cab view shows. The views hang off the locomotive's
// "PivotMenuCameras" (at the driver's seat, 2 m below the eye), or the locomotive itself without
// one.
#include <cstdint>

namespace engine {
class Transform;
}

namespace railmoor {

class VortTrainEngine;

enum class CameraView : int32_t {
    camera_smooth_follow_near = 0,
    camera_at_front = 1,
    camera_view_port_near = 2,
    camera_at_cab = 3,
    camera_smooth_follow_far = 4,
    camera_frontal = 5,
    camera_last_wagon = 6,
};

inline constexpr int32_t kCameraViews = 7;

namespace DrivingViews {

// The next view of the cycle: after 6 comes 0, and 6 needs a wagon to look from.
void Next(VortTrainEngine& locomotive);
// View `index`; anything outside 0..6 shows view 0.
void Set(VortTrainEngine& locomotive, int32_t index);
// The close view used inside tunnels, which leaves cameraIndex as it was.
void Tunnel(VortTrainEngine& locomotive);
// What the views hang off.
engine::Transform& Pivot(VortTrainEngine& locomotive);

}  // namespace DrivingViews
}  // namespace railmoor
