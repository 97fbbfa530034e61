#pragma once
// A camera for store screenshots that rides on the locomotive at a kept offset (the pose under
// the bare "posX".. "rotZ" keys), with its own field of view; while preparing a picture it
// hides the listed objects (the HUD, say).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "game/world/stored_pose.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace railmoor {

class CameraScreenShoot : public engine::Component {
  public:
    engine::Vector3 pos, rot;  // local to the locomotive; loaded at start
    float fd = 35;             // field of view, degrees
    bool prepareForScreen = false;
    // Objects hidden while preparing. Looked up by name each frame, so that none outlives its
    // entry.
    std::vector<std::string> lst;

    void Start() override;
    void Update() override;

  protected:
    StoredPose pose_;
};

}  // namespace railmoor
