/*
 * Keeps the driver's board current: the next station and its distance, a warning of the next
 * curve, and a short notice when a station was passed. Each Update picks the convoy through
 * FindSubject, finds its place along a RouteAhead and asks that route for the zone and the curve
 * ahead. TrackZone then compares the zone with the one of the update before, so it has to run once
 * per update.
 */
#include "content/free_play/route_board.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/ui_kit/hud_theme.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/data/cities.h"
#include "game/data/enum_text.h"
#include "game/data/mission_trains.h"
#include "game/economy/citie_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/route_ahead.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_convoy.h"
#include "game/missions/mission_run.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

RouteBoard::RouteBoard() = default;
RouteBoard::~RouteBoard() = default;

// Rounds down in both ranges: 1990 metres give "1.9 KM" and 987 give "980 M". Rounding down also
// means the short form stops at "990 M" and does not show "1000 M".
std::string RouteBoard::DistanceText(float metres) {
    char text[32];
    if (metres >= 1000)
        std::snprintf(text, sizeof text, "%.1f KM", std::floor(metres / 100) / 10);
    else
        std::snprintf(text, sizeof text, "%d M", static_cast<int>(metres / 10) * 10);
    return text;
}

// Under 10 metres the distance would read "0 M", so the wording changes instead. The speed goes
// from metres per second to km/h and loses its fraction: 12.4 * 3.6 = 44.64 is shown as 44, so the
// advice does not exceed the safe speed.
std::string RouteBoard::CurveText(float metres, float safeSpeed) {
    std::string where = metres < 10 ? "IN A CURVE" : "CURVE IN " + DistanceText(metres);
    return where + " - TAKE IT BELOW " + std::to_string(static_cast<int>(safeSpeed * 3.6f)) +
           " KM/H";
}

namespace {

// Whose route the board reads: free play's convoy, heading for the next station, or a mission's,
// heading for the route's next stop.
struct BoardSubject {
    // Null means there is nothing to show, and Update then returns early.
    VortTrainEngine* locomotive = nullptr;
    Train::TrainModels model{};
    int32_t leaving = -1;           // the station the convoy last stood at
    std::optional<int32_t> stopAt;  // a mission's next stop, as a Cities value
};

BoardSubject FindSubject() {
    // Free play takes precedence when a MenuController exists. Its locomotive may still be null,
    // which Update checks.
    if (auto* controller = engine::FindObjectOfType<MenuController>())
        return {
            controller->Locomotive(), controller->SelectedTrain().model,
            controller->currentCitie ? static_cast<int32_t>(controller->currentCitie->citie) : -1,
            std::nullopt};
    auto* mission = engine::FindObjectOfType<MissionController>();
    std::optional<ConvoyNames> convoy =
        mission ? MissionConvoyOf(mission->trainKey()) : std::nullopt;
    VortTrainEngine* locomotive = mission ? mission->Locomotive() : nullptr;
    // With no mission, `convoy` is empty and the test ends before `mission` is dereferenced. A
    // negative next stop means there is none to head for.
    if (!convoy || !locomotive || mission->nextStop() < 0)
        return {};
    return {locomotive, MissionConvoyModel(*convoy), locomotive->LastStation,
            MissionStationCity(mission->nextStop())};
}

}  // namespace

void RouteBoard::Update() {
    const BoardSubject subject = FindSubject();
    VortTrainEngine* locomotive = subject.locomotive;
    // The texts keep their last values on this path, and the countdown of the passed notice stands
    // still too.
    if (!locomotive || !locomotive->waypoints || !station || !distance)
        return;
    // The route is built on first use and again only when the train model changes, not at every
    // update.
    if (!route_ || routeModel_ != subject.model) {
        route_ = RouteAhead::Packaged(*locomotive->waypoints, subject.model);
        routeModel_ = subject.model;
    }
    const int32_t direction = locomotive->movementDirection;
    float at = route_->Along(locomotive->waypointIndex(), locomotive->position);
    // The station the convoy last stood at is behind it.
    const int32_t leaving = subject.leaving;
    // A mission asks for the zone of its own next stop, whichever zones lie before it; free play
    // takes the nearest zone ahead other than the one being left.
    std::optional<RouteAhead::ZoneAhead> zone = subject.stopAt
                                                    ? route_->ZoneOf(*subject.stopAt, at, direction)
                                                    : route_->NextZone(at, direction, leaving);
    if (zone) {
        station->text = LabelText(ToString(static_cast<Cities>(zone->city)));
        distance->text = zone->inside ? kStopNow : DistanceText(zone->distance);
        distance->color = zone->inside ? ui_kit::theme::kGreen : ui_kit::theme::kTextDim;
    }
    // A zone that is only ahead is reported as none, so TrackZone sees just the city the convoy is
    // inside.
    TrackZone(zone && zone->inside ? std::optional<int32_t>(zone->city) : std::nullopt, leaving);
    std::optional<RouteAhead::CurveAhead> curve = route_->NextCurve(at, direction, kCurveHorizon);
    if (curveWarning)
        curveWarning->SetActive(curve.has_value());
    if (curve && curveText)
        curveText->text = CurveText(curve->distance, curve->safeSpeed);
}

// Example: the convoy was inside city 3 and is now outside. If `leaving` is still 2, it did not
// stop and 3 is announced as passed; if `leaving` has become 3, it stopped there and nothing is
// shown. -1 stands for no city.
void RouteBoard::TrackZone(std::optional<int32_t> insideCity, int32_t leaving) {
    // A stop in the zone makes its city the one left behind: nothing was passed.
    if (insideCity_ >= 0 && insideCity_ != leaving && insideCity_ != insideCity.value_or(-1)) {
        if (passedText)
            passedText->text = LabelText(ToString(static_cast<Cities>(insideCity_))) + " PASSED";
        passedLeft_ = kPassedSeconds;
    }
    insideCity_ = insideCity.value_or(-1);
    // Held at zero so that the test below has a clear end, and SetActive is called only when the
    // notice really has to change.
    passedLeft_ = std::max(passedLeft_ - engine::Time::deltaTime(), 0.0f);
    if (passedNotice && passedNotice->activeSelf() != (passedLeft_ > 0))
        passedNotice->SetActive(passedLeft_ > 0);
}

}  // namespace railmoor
