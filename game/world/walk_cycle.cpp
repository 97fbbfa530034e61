#include "game/world/walk_cycle.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/render_stats.h"
#include "game/world/npc_path_follow.h"

namespace railmoor {
namespace {

// Frames between looks for a camera coming near.
constexpr int kSightCheckFrames = 15;
constexpr float kFullCycle = 2 * engine::Mathf::kPi;

void Turn(engine::Transform* limb, float degrees) {
    if (limb)
        limb->SetLocalRotation(engine::Quaternion::Euler(degrees, 0, 0));
}

}  // namespace

void WalkCycle::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0)
        return;
    // While nothing is drawn no camera sees it: the first drawn frame looks again.
    if (!engine::RenderStats::DrawnLately()) {
        inSight_ = false;
        sightCheckIn_ = 0;
        return;
    }
    // Out of sight only the countdown to the next look runs: most of the towns' walkers are.
    if (--sightCheckIn_ <= 0) {
        sightCheckIn_ = kSightCheckFrames;
        const bool wasInSight = inSight_;
        inSight_ = InSightOfACamera(transform().position());
        if (inSight_ && !wasInSight)
            last_ = transform().position();
    }
    if (!inSight_)
        return;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 moved{here.x - last_.x, 0, here.z - last_.z};
    last_ = here;
    const float distance = moved.Magnitude();
    phase_ = std::fmod(phase_ + distance / strideLength * kFullCycle, kFullCycle);
    const bool walking = distance > kStandingSpeed * dt;
    swing_ = engine::Mathf::MoveTowards(swing_, walking ? 1.0f : 0.0f, dt / kEaseSeconds);
    Pose();
}

void WalkCycle::Pose() {
    const float leg = std::sin(phase_) * swingDegrees * swing_;
    Turn(leftLeg, leg);
    Turn(rightLeg, -leg);
    Turn(leftArm, -leg * armShare);
    Turn(rightArm, leg * armShare);
    // A leg turned by a stands its hip lower by legLength * (1 - cos a): the soles stay down.
    if (body)
        body->SetLocalPosition({0, -legLength * (1 - std::cos(leg * engine::Mathf::Deg2Rad)), 0});
}

}  // namespace railmoor
