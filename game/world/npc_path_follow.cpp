#include "game/world/npc_path_follow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/registry.h"
#include "engine/render/render_stats.h"
#include "game/world/npc_path.h"

namespace railmoor {
namespace {

// The heading must be within this many radians of the waypoint to cruise. The full step would
// still close that angle by its turning rate each step, straying sideways by about the angle
// times a step's stride over the rate: well under a centimetre for the towns' walkers and cars.
constexpr float kCruiseHeading = 5e-3f;
// Full steps before the arrival, so the arrival itself is decided as ever.
constexpr int kArrivalSteps = 3;
// Shorter runs are not worth it.
constexpr int kShortestCruise = 8;
// Steps between looks for a camera coming near (half a second at the usual rate).
constexpr int kCameraCheckSteps = 25;

// Where nothing is drawn (headless) no camera sees anything.
bool SeenByADrawnCamera(const engine::Vector3& at) {
    return engine::RenderStats::DrawnLately() && InSightOfACamera(at);
}

}  // namespace

bool InSightOfACamera(const engine::Vector3& at) {
    constexpr float kSight2 = NPCPathFollow::kSightDistance * NPCPathFollow::kSightDistance;
    for (const engine::Camera* camera : engine::Registry<engine::Camera>::All())
        if ((camera->transform().position() - at).SqrMagnitude() < kSight2)
            return true;
    return false;
}

void NPCPathFollow::Start() {
    if (!npcPath || npcPath->listOfWayPoint.empty())
        return;
    int last = static_cast<int>(npcPath->listOfWayPoint.size()) - 1;
    wayPointIndex = startWayPoint >= 0 ? std::min(startWayPoint, last) : reverse ? last : 0;
}

void NPCPathFollow::FixedUpdate() {
    if (!npcPath || npcPath->listOfWayPoint.empty()) {
        cruise_.stepsLeft = 0;
        return;
    }
    const auto& points = npcPath->listOfWayPoint;
    const int count = static_cast<int>(points.size());
    if (wayPointIndex < 0 || wayPointIndex >= count)
        wayPointIndex = reverse ? count - 1 : 0;
    WayPoint& target = *points[static_cast<size_t>(wayPointIndex)];
    if (target.isPausePoint && !target.alreadyStopHere) {
        stopMove = true;
        target.alreadyStopHere = true;
        resume_at_ = engine::Time::time() + target.pauseTime;
    }
    if (stopMove && engine::Time::time() >= resume_at_)
        moveAgain();
    if (stopMove)
        return;

    const float dt = engine::Time::deltaTime();
    if (CruiseStep(dt))
        return;
    engine::Transform& self = transform();
    const engine::Vector3 here = self.position();
    const engine::Vector3 goal = target.transform().position();
    engine::Vector3 to_target = goal - here;
    float distance = to_target.Magnitude();
    // Turn so that the forward axis, along which it moves, points at the waypoint; standing on
    // the point there is no direction to turn to.
    if (distance > 1e-4f) {
        engine::Quaternion look = engine::Quaternion::LookRotation(to_target / distance);
        self.SetRotation(
            smooth ? engine::Quaternion::Slerp(self.rotation(), look, dt * rotationSpeed) : look);
    }
    const bool arrived = distance <= wayPointArrivedDistance;
    if (arrived) {
        int previous = wayPointIndex == 0 ? count - 1 : wayPointIndex - 1;
        points[static_cast<size_t>(previous)]->alreadyStopHere = false;
        wayPointIndex = reverse ? (wayPointIndex == 0 ? count - 1 : wayPointIndex - 1)
                                : (wayPointIndex + 1) % count;
    }
    const engine::Vector3 forward = self.forward();
    const engine::Vector3 next = here + forward * (speed * dt);
    self.SetPosition(next);
    if (!arrived)
        TryCruise(next, forward, goal, dt);
}

bool NPCPathFollow::CruiseStep(float dt) {
    if (cruise_.stepsLeft <= 0)
        return false;
    engine::Transform& self = transform();
    const bool untouched =
        dt == cruise_.dt && speed == cruise_.speed && wayPointIndex == cruise_.wayPointIndex &&
        self.localPosition() == cruise_.at && self.localRotation() == cruise_.rotation;
    if (untouched && --cruise_.checkIn <= 0) {
        cruise_.checkIn = kCameraCheckSteps;
        if (SeenByADrawnCamera(self.position()))
            cruise_.stepsLeft = 0;
    }
    if (!untouched || cruise_.stepsLeft <= 0) {
        cruise_.stepsLeft = 0;
        return false;
    }
    --cruise_.stepsLeft;
    ++cruise_.stepsDone;
    // From the run's start each time, so the rounding does not add up along the run.
    cruise_.at = cruise_.origin + cruise_.step * static_cast<float>(cruise_.stepsDone);
    self.SetLocalPosition(cruise_.at);
    return true;
}

void NPCPathFollow::TryCruise(const engine::Vector3& here, const engine::Vector3& forward,
                              const engine::Vector3& target, float dt) {
    engine::Transform& self = transform();
    const engine::Vector3 to_target = target - here;
    const float distance = to_target.Magnitude();
    const float stride = speed * dt;
    if (stride <= 0 || distance <= 0)
        return;
    const float steps = std::floor((distance - wayPointArrivedDistance) / stride);
    if (steps < static_cast<float>(kShortestCruise + kArrivalSteps))
        return;
    const engine::Vector3 direction = to_target / distance;
    if (engine::Vector3::Dot(forward, direction) <= 0 ||
        engine::Vector3::Cross(forward, direction).Magnitude() > kCruiseHeading)
        return;
    if (SeenByADrawnCamera(here))
        return;
    const engine::Transform* parent = self.parent();
    const engine::Vector3 next = here + direction * stride;
    cruise_.origin = self.localPosition();
    cruise_.step = (parent ? parent->InverseTransformPoint(next) : next) - cruise_.origin;
    cruise_.at = cruise_.origin;
    cruise_.rotation = self.localRotation();
    cruise_.dt = dt;
    cruise_.speed = speed;
    cruise_.wayPointIndex = wayPointIndex;
    cruise_.stepsDone = 0;
    cruise_.checkIn = kCameraCheckSteps;
    cruise_.stepsLeft = static_cast<int>(steps) - kArrivalSteps;
}

}  // namespace railmoor
