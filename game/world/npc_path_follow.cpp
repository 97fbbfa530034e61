#include "game/world/npc_path_follow.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/npc_path.h"

namespace railmoor {

void NPCPathFollow::Start() {
    if (!npcPath || npcPath->listOfWayPoint.empty())
        return;
    int last = static_cast<int>(npcPath->listOfWayPoint.size()) - 1;
    wayPointIndex = startWayPoint >= 0 ? std::min(startWayPoint, last) : reverse ? last : 0;
}

void NPCPathFollow::FixedUpdate() {
    if (!npcPath || npcPath->listOfWayPoint.empty())
        return;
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
    engine::Transform& self = transform();
    const engine::Vector3 here = self.position();
    engine::Vector3 to_target = target.transform().position() - here;
    float distance = to_target.Magnitude();
    // Turn so that the forward axis, along which it moves, points at the waypoint; standing on
    // the point there is no direction to turn to.
    if (distance > 1e-4f) {
        engine::Quaternion look = engine::Quaternion::LookRotation(to_target / distance);
        self.SetRotation(
            smooth ? engine::Quaternion::Slerp(self.rotation(), look, dt * rotationSpeed) : look);
    }
    if (distance <= wayPointArrivedDistance) {
        int previous = wayPointIndex == 0 ? count - 1 : wayPointIndex - 1;
        points[static_cast<size_t>(previous)]->alreadyStopHere = false;
        wayPointIndex = reverse ? (wayPointIndex == 0 ? count - 1 : wayPointIndex - 1)
                                : (wayPointIndex + 1) % count;
    }
    self.SetPosition(here + self.forward() * (speed * dt));
}

}  // namespace railmoor
