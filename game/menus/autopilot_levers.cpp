/*
 * Turns the locomotive's place and speed into one throttle and brake setting, keeping nothing
 * between calls. Inside the stopping zone it may settle for full brake at once. Otherwise the plan
 * gives the speed allowed here, and the gap to the actual speed decides between braking and a
 * throttle that holds it.
 */
#include "game/menus/autopilot_levers.h"

#include <algorithm>

#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

// Inside the station's zone and this close to its middle (or this slow), the brake goes on.
constexpr float kFinalApproach = 40;
constexpr float kCreep = 2;

}  // namespace

AutopilotLevers LeversToward(const VortTrainEngine& locomotive, const RouteAhead& plan,
                             std::optional<RouteAhead::Stop> stop, float brakeMargin) {
    const int32_t direction = locomotive.movementDirection;
    const float along = plan.Along(locomotive.waypointIndex(), locomotive.position);
    // Positive when moving in the running direction, whichever way round the loop that is.
    const float speed = locomotive.speed * static_cast<float>(direction);
    const float deceleration = locomotive.staticFriction * brakeMargin;
    const float top = locomotive.maxSpeed * 0.95f;

    // The defaults are no throttle and full brake, which the early return below relies on.
    AutopilotLevers levers;
    // A distance over half the loop means the middle was just passed: 5 m beyond it on a 1000 m
    // loop reads as 995 ahead.
    const bool arriving = stop && locomotive.cityIndex == stop->city &&
                          (stop->distance < kFinalApproach ||
                           stop->distance > plan.loopLength() / 2 || speed < kCreep);
    if (arriving)
        return levers;
    // Aims 10 m short of the middle, and never at a negative distance.
    const float allowed = plan.AllowedSpeed(
        along, direction, top, deceleration,
        stop ? std::optional<float>(std::max(0.0f, stop->distance - 10)) : std::nullopt);
    if (speed > allowed + 0.5f) {
        levers.brake = speed > allowed + 2 ? 1.0f : 0.5f;
    } else {
        levers.brake = 0;
        const float level = locomotive.maxSpeed > 0 ? allowed / locomotive.maxSpeed : 1;
        // The share of top speed plus a correction: at 18 with 20 allowed and a maximum of 40, 0.5
        // + 0.15 * 2 gives 0.8.
        levers.throttle = std::clamp(level + 0.15f * (allowed - speed), 0.0f, 1.0f);
    }
    return levers;
}

}  // namespace railmoor
