// The autopilot's side of a derailment: the reckless first leg, and the reports of the wreck and
// of the respawn.
#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "game/data/cities.h"
#include "game/menus/autopilot.h"
#include "game/menus/autopilot_taps.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/route_ahead.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

constexpr float kKmhPerMs = 3.6f;

}  // namespace

// Gives the game seconds since sceneStart_ with one decimal, so 83.46 s reads "83.5".
std::string Autopilot::Clock() const {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f", engine::Time::time() - sceneStart_);
    return t;
}

// Releases the brake before opening the throttle fully, each with its own finger. DragLever skips
// a lever already at its end, so repeated calls cause no new gestures.
void Autopilot::DriveFlatOut(VortTrainEngine& locomotive) {
    autopilot_taps::DragLever(locomotive.sliderBrake, kBrakeFinger, 0);
    autopilot_taps::DragLever(locomotive.sliderThrottle, kThrottleFinger, 1);
}

void Autopilot::ReportDerailment(const VortTrainEngine& locomotive) {
    // Without a plan there is no track position to give, and the report says 0 m.
    const float along = plan_ ? plan_->Along(locomotive.waypointIndex(), locomotive.position) : 0;
    char line[96];
    // The speed is signed by direction, so its size is taken: -25 m/s prints as 90 km/h.
    std::snprintf(line, sizeof line, "derail at %.0f m speed=%.0f km/h t=", along,
                  std::fabs(locomotive.speed) * kKmhPerMs);
    Report(line + Clock());
    derailed_ = true;
    phase_ = Phase::Wrecked;
}

// Holds the phase until the locomotive is no longer dropped and the station is ready, so the
// respawn is reported once.
void Autopilot::AwaitRespawn(const MenuController& controller, const VortTrainEngine& locomotive) {
    if (locomotive.dropped || !StationReady(controller))
        return;
    Report("respawn at " + std::string(ToString(static_cast<Cities>(locomotive.LastStation))) +
           " t=" + Clock());
    phase_ = Phase::AtStation;
}

}  // namespace railmoor
