/*
 * Plays the game through its own UI as a state machine that Update advances by at most one phase
 * per frame. At a station, trading, buying and the ad steps run in that order, and each can hold
 * back the departure until it reports that it is done; then a tap on the departure button leads
 * through Departing into Driving. Driving works the levers from a route plan until the locomotive
 * is disabled in a station, which counts the leg and makes the station work due again. A
 * derailment ends lever work until the respawn.
 */
#include "game/menus/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/cameras/hud_click_manager.h"
#include "game/data/cities.h"
#include "game/menus/autopilot_levers.h"
#include "game/menus/autopilot_taps.h"
#include "game/menus/button_train.h"
#include "game/menus/cargo_station.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/route_ahead.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

// Apart from pointer ids 0 and 1, which the throttle and brake levers use.
constexpr int kTapFinger = 2;
// How far one wheel step moves the train carousel, in canvas units: about half a card.
constexpr float kCarouselStep = 150;

std::string FuelText() {
    NuvBilling* wallet = NuvTools::Billing();
    return engine::FormatNumber(wallet ? wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL)
                                       : 0.0f);
}

std::string CityName(int32_t city) {
    return ToString(static_cast<Cities>(city));
}

using autopilot_taps::Centre;
using autopilot_taps::DragLever;
using autopilot_taps::Within;

}  // namespace

Autopilot::Autopilot() = default;
Autopilot::~Autopilot() = default;

void Autopilot::Start() {
    sceneStart_ = engine::Time::time();
    // A trading run on a game without a single wagon plays the train the economy's progression
    // tool plans for.
    if (trade && train.empty() && NoWagonsAnywhere())
        train = kTradingTrain;
    phase_ = train.empty() ? Phase::AtStation : Phase::ChoosingTrain;
    // The starting station is treated as an arrival, so trading and buying are due before the
    // first departure too.
    trader_.Arrived();
    buyer_.Arrived();
    // The ad settings must be in place before Attach, which calls Arrived, and that picks the
    // first ad step from watch and switchTrains.
    ads_.watch = watchVideo;
    ads_.switchTrains = switchTrains;
    ads_.reportAds = reportAds;
    ads_.Attach([this](const std::string& line) { Report(line); });
}

// Slots with the Empty model do not count as wagons, and every parking count must be zero. With no
// menu manager in the scene the answer is true.
bool Autopilot::NoWagonsAnywhere() {
    auto* menu = engine::FindObjectOfType<MainMenuManager>();
    if (!menu)
        return true;
    for (const Train& t : menu->convoyManager.purchasedTrains)
        for (const Wagon& wagon : t.WagonAttachedList)
            if (wagon.model != Wagon::WagonModels::Empty)
                return false;
    return std::all_of(menu->convoyManager.wagonParking.begin(),
                       menu->convoyManager.wagonParking.end(), [](int32_t n) { return n == 0; });
}

double Autopilot::AverageLegSeconds() const {
    // Keeps zero out of the division below. Later results include time spent standing at stations:
    // 150 seconds after the start with 2 legs done gives 75.
    if (legsDone_ == 0)
        return kFirstLegSeconds;
    return (engine::Time::time() - sceneStart_) / static_cast<float>(legsDone_);
}

void Autopilot::Report(const std::string& line) const {
    if (report)
        report(line);
}

// Does not look at what lies on top of the target; ChooseTrain and the departure press raycast
// before they call it.
void Autopilot::Tap(engine::GameObject& target) {
    autopilot_taps::TapAt(kTapFinger, Centre(target));
}

// Returns true only when there is nothing left to choose. A tap or a scroll returns false, so the
// selection is confirmed by index on a later frame. A name without a card is logged and cleared,
// and the run goes on with the current train.
bool Autopilot::ChooseTrain() {
    auto* hub = engine::FindObjectOfType<MainMenuManager>();
    if (!hub)
        return false;
    for (ButtonTrain* button : engine::FindObjectsOfType<ButtonTrain>()) {
        if (button->trainName != train)
            continue;
        if (hub->convoyManager.SelectedTrainIndex == button->index)
            return true;
        if (Within(engine::EventSystem::RaycastTop(Centre(button->gameObject())),
                   button->gameObject()))
            Tap(button->gameObject());
        else
            ScrollToward(button->gameObject());
        return false;
    }
    engine::log::Error("Autopilot: no train button for " + train);
    train.clear();
    return true;
}

void Autopilot::ScrollToward(engine::GameObject& card) {
    auto* carousel = card.GetComponentInParent<engine::ScrollRect>();
    // A carousel without a viewport is measured by its own rectangle; a card outside any carousel
    // leaves view null and nothing scrolls.
    engine::RectTransform* view =
        carousel ? (carousel->viewport ? carousel->viewport
                                       : &engine::RectTransform::Of(carousel->gameObject()))
                 : nullptr;
    if (!view)
        return;
    // One wheel step over the carousel at a time, the way the card lies: it shows after a few.
    engine::Vector2 middle = view->ScreenBounds().center();
    // A card right of the middle gets a step of -150, any other +150. ChooseTrain repeats this
    // each frame until the card is the topmost thing at its centre.
    float side = Centre(card).x > middle.x ? -1.0f : 1.0f;
    engine::EventSystem::Scroll(middle, {side * kCarouselStep, 0});
}

void Autopilot::Update() {
    if (done())
        return;
    auto* controller = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = controller ? controller->Locomotive() : nullptr;
    if (!locomotive || !locomotive->waypoints)
        return;
    switch (phase_) {
        case Phase::ChoosingTrain:
            if (StationReady(*controller) && ChooseTrain())
                phase_ = Phase::AtStation;
            break;
        case Phase::AtStation:
            if (StationReady(*controller))
                AtStation(*locomotive);
            break;
        case Phase::Departing:
            // The driving HUD comes up as the convoy sets off.
            if (locomotive->IsEnabled() && VortTrainEngine::gameHUD &&
                VortTrainEngine::gameHUD->activeInHierarchy()) {
                Report("depart " + CityName(leavingCity_) + " fuel=" + FuelText());
                if (camera >= 0)
                    locomotive->SetCamera(camera);
                phase_ = Phase::Driving;
            }
            break;
        case Phase::Driving:
            // Checked before Drive, so no lever is dragged on a derailed convoy.
            if (locomotive->dropped) {
                ReportDerailment(*locomotive);
                break;
            }
            Drive(*locomotive);
            // Applied again on each driving frame, unlike the camera view, which is set once per
            // departure.
            if (orbit)
                HUDClickManager::HoldOrbit(*orbit);
            break;
        case Phase::Wrecked:
            AwaitRespawn(*controller, *locomotive);
            break;
    }
}

bool Autopilot::StationReady(const MenuController& controller) {
    auto* hub = engine::FindObjectOfType<MainMenuManager>();
    return hub && hub->isInStation && controller.mainMenuHUD &&
           controller.mainMenuHUD->activeInHierarchy();
}

void Autopilot::AtStation(VortTrainEngine& locomotive) {
    auto* departure = engine::FindObjectOfType<DeppartButton>();
    if (!departure)
        return;
    // A negative city skips trading and buying, but the ad steps still run.
    const int32_t city = CargoStation::Find().StandingCity();
    if (trade && city >= 0 &&
        !trader_.Trade(static_cast<Cities>(city),
                       [this](const std::string& line) { Report(line); }))
        return;
    if (trade && city >= 0 &&
        !buyer_.Buy(static_cast<Cities>(city), locomotive, AverageLegSeconds(),
                    [this](const std::string& line) { Report(line); }))
        return;
    if (!ads_.BeforeDeparture())
        return;
    engine::GameObject& button = departure->gameObject();
    engine::GameObject* top = engine::EventSystem::RaycastTop(Centre(button));
    // The station's detail panel, open over the HUD, has a DEPART of its own.
    engine::GameObject* inPanel =
        engine::GameObject::Find(std::string(names::kControlCanvas) + "/DetailPanel/ButtonDepart");
    // The station's own button comes first; the detail panel's is tried only when something covers
    // it.
    engine::GameObject* depart = Within(top, button) ? &button : nullptr;
    if (!depart && inPanel && Within(engine::EventSystem::RaycastTop(Centre(*inPanel)), *inPanel))
        depart = inPanel;
    if (depart) {
        // Kept because the departure report and the search for the next stop both need the city
        // left behind.
        leavingCity_ = locomotive.cityIndex;
        Tap(*depart);
        phase_ = Phase::Departing;
        return;
    }
    // A panel over the button (the station's detail, a purchase offer, a notice): close it as a
    // player would.
    if (top)
        for (const char* name : {names::kButtonExit, names::kButtonClose})
            if (engine::GameObject* close = engine::GameObject::Find(name)) {
                // One close tap per frame: the next frame's raycast shows whether the button is
                // free or another panel is still in the way.
                Tap(*close);
                break;
            }
}

void Autopilot::Drive(VortTrainEngine& locomotive) {
    auto* hub = engine::FindObjectOfType<MainMenuManager>();
    if (!locomotive.IsEnabled()) {
        if (hub && hub->isInStation) {
            Report("arrive " + CityName(locomotive.cityIndex) + " fuel=" + FuelText() +
                   " t=" + Clock());
            // Counted before done() is asked, so the last arrival also reports the end, and Update
            // then returns early from the next frame on.
            ++legsDone_;
            phase_ = Phase::AtStation;
            trader_.Arrived();
            buyer_.Arrived();
            ads_.Arrived();
            if (done())
                Report("done " + std::to_string(legs) + " legs");
        }
        return;
    }
    auto* controller = engine::FindObjectOfType<MenuController>();
    const Train::TrainModels model = controller->SelectedTrain().model;
    // The plan is kept from leg to leg and rebuilt when the selected train's model differs, as it
    // can after a train switch at a station.
    if (!plan_ || planModel_ != model) {
        plan_ = RouteAhead::Packaged(*locomotive.waypoints, model, curveMargin);
        planModel_ = model;
    }
    if (reckless && !derailed_) {
        DriveFlatOut(locomotive);
        return;
    }
    const float along = plan_->Along(locomotive.waypointIndex(), locomotive.position);
    const AutopilotLevers levers = LeversToward(
        locomotive, *plan_, plan_->NextStop(along, locomotive.movementDirection, leavingCity_),
        brakeMargin);
    // Each lever has its own finger, so one drag does not take over the other's pointer.
    DragLever(locomotive.sliderBrake, kBrakeFinger, levers.brake);
    DragLever(locomotive.sliderThrottle, kThrottleFinger, levers.throttle);
}

}  // namespace railmoor
