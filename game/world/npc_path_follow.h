#pragma once
// Walks or drives its object round an NPCPath: each physics step it turns toward the waypoint
// it is heading for and moves along its own forward axis; near enough, it heads for the next
// one (the one before in reverse mode), round the loop. When a pause point becomes its target
// it stands still for the point's pause time, once per visit. The step allocates nothing.
#include "engine/core/component.h"

namespace railmoor {

class NPCPath;

class NPCPathFollow : public engine::Component {
  public:
    NPCPath* npcPath = nullptr;  // cleared when the path goes
    float speed = 1;             // metres per second
    bool smooth = false;         // turn gradually instead of at once
    float rotationSpeed = 4;
    bool reverse = false;
    float wayPointArrivedDistance = 0.5f;
    // The waypoint to head for first; below 0 the loop's first point its way round (the last
    // one in reverse mode).
    int startWayPoint = -1;
    int wayPointIndex = 0;  // run-time: the waypoint it heads for
    bool stopMove = false;  // run-time: pausing

    void Start() override;
    void FixedUpdate() override;
    // Ends a pause at once.
    void moveAgain() { stopMove = false; }

  private:
    float resume_at_ = 0;  // game time the pause ends
};

}  // namespace railmoor
