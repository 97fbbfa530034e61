#pragma once
// A camera for promotional video: it rides on a dummy object at a kept offset (its keys carry
// the camera's name in front) and, with moveCamera, flies the dummy toward a target and back to
// its start, over and over. It waits for a locomotive before it takes over.
#include <string>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "game/world/stored_pose.h"

namespace railmoor {

class CameraVideo : public engine::Component {
  public:
    engine::Vector3 pos, rot;  // local to the dummy; loaded at start
    float fd = 35;
    bool moveCamera = false;
    float speed = 1;  // hundreds of units per second
    // The dummy and its target, by scene object name, looked up each frame.
    std::string movingDummie;
    std::string targetPosition;
    static constexpr float kArrivedDistance = 3;

    void Start() override;
    void Update() override;

  private:
    StoredPose pose_;
    bool found_locomotive_ = false;
};

}  // namespace railmoor
