/*
 * Works the throttle and brake levers of a mission locomotive by itself. Each update asks the
 * mission controller for the locomotive and the next stop, finds that stop's zone on the planned
 * track, and drags both levers to the computed positions. It acts only while the mission is in its
 * driving state.
 */
#include "game/missions/mission_autopilot.h"

#include "engine/core/game_object.h"
#include "game/data/mission_trains.h"
#include "game/menus/autopilot_levers.h"
#include "game/menus/autopilot_taps.h"
#include "game/menus/route_ahead.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_convoy.h"
#include "game/missions/mission_run.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

MissionAutopilot::MissionAutopilot() = default;
MissionAutopilot::~MissionAutopilot() = default;

void MissionAutopilot::Update() {
    auto* controller = engine::FindObjectOfType<MissionController>();
    if (!controller || controller->state() != MissionController::State::Driving)
        return;
    VortTrainEngine* locomotive = controller->Locomotive();
    std::optional<ConvoyNames> convoy = MissionConvoyOf(controller->trainKey());
    if (!locomotive || !locomotive->waypoints || !locomotive->IsEnabled() || !convoy)
        return;
    // The view is set once, so later changes of camera are not overridden.
    if (camera >= 0 && !viewSet_) {
        locomotive->SetCamera(camera);
        viewSet_ = true;
    }
    // The plan is built on the first driving update and kept, so curveMargin has no effect after
    // that.
    if (!plan_)
        plan_ =
            RouteAhead::Packaged(*locomotive->waypoints, MissionConvoyModel(*convoy), curveMargin);
    const int32_t city = MissionStationCity(controller->nextStop());
    const int32_t direction = locomotive->movementDirection;
    const float along = plan_->Along(locomotive->waypointIndex(), locomotive->position);
    // The target is the middle of the station zone: a zone from 1200 to 1300 aims at 1250. If no
    // zone has the city, stop remains empty.
    std::optional<RouteAhead::Stop> stop;
    for (const RouteAhead::Zone& zone : plan_->zones())
        if (zone.city == city)
            stop =
                RouteAhead::Stop{city, plan_->Ahead(along, (zone.start + zone.end) / 2, direction)};
    const AutopilotLevers levers = LeversToward(*locomotive, *plan_, stop, brakeMargin);
    autopilot_taps::DragLever(locomotive->sliderBrake, kBrakeFinger, levers.brake);
    autopilot_taps::DragLever(locomotive->sliderThrottle, kThrottleFinger, levers.throttle);
}

}  // namespace railmoor
