#pragma once
// Keeps its object at a local pose kept in the preferences store under its name ("Cam1posX"
// ..), so that a pose adjusted while the game runs comes back on the next run. On a first run
// the authored pose is stored.
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "game/world/stored_pose.h"

namespace railmoor {

class SaveMyLastPosition : public engine::Component {
  public:
    engine::Vector3 pos, rot;

    void Start() override;
    void Update() override;

  private:
    StoredPose pose_;
};

}  // namespace railmoor
