#pragma once
// A closed loop of waypoints that ambient walkers and road vehicles follow. A waypoint may be
// a pause point, where a follower waits once per visit; its marker mesh hides when it starts.
#include <vector>

#include "engine/core/component.h"

namespace railmoor {

class WayPoint : public engine::Component {
  public:
    bool isPausePoint = false;
    float pauseTime = 0;           // seconds
    bool alreadyStopHere = false;  // run-time: a follower has paused here on this visit

    void Start() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }
};

class NPCPath : public engine::Component {
  public:
    // In loop order. A waypoint that goes leaves the list.
    std::vector<WayPoint*> listOfWayPoint;

    // The path's waypoints from its children, in hierarchy order.
    void CollectChildWayPoints();
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
