#pragma once
// Walks or drives its object round an NPCPath: each physics step it turns toward the waypoint
// it is heading for and moves along its own forward axis; near enough, it heads for the next
// one (the one before in reverse mode), round the loop. When a pause point becomes its target
// it stands still for the point's pause time, once per visit. The step allocates nothing.
//
// Out of every camera's sight (all of a headless run, where nothing is drawn), once it has
// turned onto its waypoint it cruises: the rest of the straight run is a fixed step along it
// in its parent's frame, with no rotations worked out, until a few steps before the arrival
// (or a camera comes near, or anything else touches its pose, speed, target or step), when
// the full step takes over again. The pause checks run every step either way, so it still
// stops as and when it would. Where it is differs from the full step by rounding and by the
// last of the turn (its heading is within 0.005 rad of the waypoint): a centimetre or so.
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace railmoor {

class NPCPath;

// True when some camera stands within `NPCPathFollow::kSightDistance` of `at`.
bool InSightOfACamera(const engine::Vector3& at);

class NPCPathFollow : public engine::Component {
  public:
    // Followers nearer than this to an enabled camera take the full step every step, while the
    // scene is being drawn.
    static constexpr float kSightDistance = 400;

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
    // Run-time: on a straight run out of sight, stepping without the turn.
    bool cruising() const { return cruise_.stepsLeft > 0; }

  private:
    struct Cruise {
        int stepsLeft = 0;
        int stepsDone = 0;
        int checkIn = 0;              // steps until cameras are looked at again
        engine::Vector3 origin;       // local position where the run began
        engine::Vector3 step;         // one step's move in the parent's frame
        engine::Vector3 at;           // the local position it last set
        engine::Quaternion rotation;  // its local rotation throughout
        float dt = 0, speed = 0;
        int wayPointIndex = 0;
    };

    // One cruising step, if the run is still good for this step.
    bool CruiseStep(float dt);
    // After a full step that took it to `here` facing `forward`: begins a run toward `target`
    // when the heading is on it and no camera is near.
    void TryCruise(const engine::Vector3& here, const engine::Vector3& forward,
                   const engine::Vector3& target, float dt);

    float resume_at_ = 0;  // game time the pause ends
    Cruise cruise_;
};

}  // namespace railmoor
