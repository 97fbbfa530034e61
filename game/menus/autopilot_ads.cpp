/*
 * Works through the advertising part of a station stop, one small action per call of
 * BeforeDeparture, which returns true once the departure may go ahead. Arrived picks the first
 * step: an optional train switch comes first, then the chosen offer panel is opened, its film
 * requested, awaited and the panel closed. The ad system answers through two events that Attach
 * subscribes to; the film's end sets filmOver_, which the waiting step polls. The same events
 * supply the ad report lines, which are written only when reportAds is set.
 */
#include "game/menus/autopilot_ads.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/data/panel_money.h"
#include "game/menus/autopilot_taps.h"
#include "game/menus/button_train.h"
#include "game/menus/main_menu_manager.h"
#include "toolkit/ads/ad_bridge.h"
#include "toolkit/ads/house_ad_network.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

constexpr int kTapFinger = 2;

using autopilot_taps::Centre;
using autopilot_taps::Within;

bool TapIfOnTop(engine::GameObject& target) {
    return autopilot_taps::TapIfOnTop(target, kTapFinger);
}

// Searches depth first and skips inactive branches whole, so a hidden panel's button is not found
// through its active children.
engine::GameObject* ActiveDescendant(engine::Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform& child = *root.GetChild(i);
        if (!child.gameObject().activeInHierarchy())
            continue;
        if (child.gameObject().name() == name)
            return &child.gameObject();
        if (engine::GameObject* found = ActiveDescendant(child, name))
            return found;
    }
    return nullptr;
}

// Taps the close button of the panel `hit` belongs to, if it has one a finger can reach.
bool CloseCovering(engine::GameObject* hit) {
    // Climbs from the object hit towards the root and searches the whole subtree at each level, so
    // the closest enclosing panel with a reachable button wins. At each level a close button is
    // tried before an exit button.
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (const char* name : {names::kButtonClose, names::kButtonExit})
            if (engine::GameObject* close = ActiveDescendant(*t, name); close && TapIfOnTop(*close))
                return true;
    return false;
}

engine::GameObject* OfferPanel(AutopilotAds::Video video) {
    // None would also give the cash panel, but the step choice skips the panel steps when watch is
    // None.
    const char* name = video == AutopilotAds::Video::Fuel ? names::kPanelFuel : names::kPanelCash;
    return engine::GameObject::Find(name);
}

engine::GameObject* OfferOpener(AutopilotAds::Video video) {
    if (video == AutopilotAds::Video::Fuel) {
        return engine::GameObject::Find(names::kButtonFuelVideo);
    }
    auto* money = engine::FindObjectOfType<PanelMoney>();
    return money && money->videoButton ? &money->videoButton->gameObject() : nullptr;
}

// A null panel gives null, so callers can pass on a failed lookup and try again on the next frame.
engine::GameObject* Child(engine::GameObject* panel, const char* name) {
    engine::Transform* child = panel ? panel->transform().Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<AutopilotAds::Video> VideoFromName(const std::string& name) {
    if (name == "fuel")
        return AutopilotAds::Video::Fuel;
    if (name == "cash")
        return AutopilotAds::Video::Cash;
    return std::nullopt;
}

AutopilotAds::~AutopilotAds() {
    Detach();
}

void AutopilotAds::Attach(Report report) {
    report_ = std::move(report);
    // A second Attach only replaces the report callback; subscribing again would handle each event
    // twice.
    if (attached_)
        return;
    if (NuvAds* ads = NuvTools::Ads())
        ads->onFullAdRequested.Add(
            this, [this](NuvInAppsCurrencyName c, float a, bool shown) { OnRequest(c, a, shown); });
    HouseAdNetwork::FilmEndedEvent().Add(
        this, [this](const std::string&, AdShowResult result) { OnFilmEnded(ToString(result)); });
    attached_ = true;
    Arrived();
}

void AutopilotAds::Detach() {
    if (!attached_)
        return;
    attached_ = false;
    if (NuvAds* ads = NuvTools::Ads())
        ads->onFullAdRequested.Remove(this);
    // Both events are keyed by this object's address, so they must be dropped before it is
    // destroyed; the destructor calls Detach for that.
    HouseAdNetwork::FilmEndedEvent().Remove(this);
}

void AutopilotAds::Arrived() {
    step_ = switchTrains ? Step::SwitchTrain : watch != Video::None ? Step::OpenPanel : Step::Done;
    // -1 means that no switch has been tapped at this stop yet.
    switchFrom_ = -1;
    waitedForCarousel_ = 0;
}

void AutopilotAds::OnRequest(NuvInAppsCurrencyName currency, float amount, bool shown) {
    if (!report_ || !reportAds)
        return;
    // A request without a currency is an interstitial. It returns here and leaves the rewarded
    // film's state alone.
    if (currency == NuvInAppsCurrencyName::EMPTY) {
        report_(std::string("ad interstitial ") + (shown ? "shown" : "none"));
        return;
    }
    const std::string what = std::string(ToString(currency)) + " " + engine::FormatNumber(amount);
    if (!shown) {
        report_("ad rewarded " + what + " none");
        filmOver_ = true;
        return;
    }
    // Remembered until the film ends, because that event carries neither the currency nor the
    // amount.
    pending_ = {currency, amount};
    filmOver_ = false;
}

void AutopilotAds::OnFilmEnded(const std::string& result) {
    // Set before the pending_ check: with reportAds off no request is stored, yet the film's end
    // must still release the waiting step.
    filmOver_ = true;
    if (!pending_)
        return;
    if (report_ && reportAds)
        report_("ad rewarded " + std::string(ToString(pending_->first)) + " " +
                engine::FormatNumber(pending_->second) + " " + Lower(result));
    pending_.reset();
}

// True means that the switch is done or given up. After a tap it keeps returning false until the
// selected index differs from the one stored in switchFrom_.
bool AutopilotAds::SwitchTrain() {
    auto* hub = engine::FindObjectOfType<MainMenuManager>();
    if (!hub)
        return true;
    const int current = hub->convoyManager.SelectedTrainIndex;
    if (switchFrom_ >= 0)
        return current != switchFrom_;
    // The next train along the carousel that a finger can reach now, on the screen as drawn.
    engine::Canvas::ForceUpdateCanvases();
    std::vector<ButtonTrain*> buttons = engine::FindObjectsOfType<ButtonTrain>();
    std::sort(buttons.begin(), buttons.end(),
              [](const ButtonTrain* a, const ButtonTrain* b) { return a->index < b->index; });
    // Puts the trains after the current one first and wraps round: indices 0, 1, 2, 3 with 1 in
    // use become 2, 3, 0, 1. The train in use ends up last, which the fallback below relies on.
    auto later = std::find_if(buttons.begin(), buttons.end(),
                              [&](const ButtonTrain* b) { return b->index > current; });
    std::rotate(buttons.begin(), later, buttons.end());
    if (buttons.empty())
        return true;
    for (ButtonTrain* button : buttons) {
        if (button->index != current && TapIfOnTop(button->gameObject())) {
            switchFrom_ = current;
            return false;
        }
    }
    // Something over the carousel. A closed carousel shows only the train in use, and a tap on
    // it opens the row; a panel is closed as a player would (the station's detail after an
    // arrival, a purchase offer); a fade is waited out, for a while.
    engine::GameObject* cover =
        engine::EventSystem::RaycastTop(Centre(buttons.front()->gameObject()));
    ButtonTrain* inUse = buttons.back();
    if (Within(cover, inUse->gameObject()) && TapIfOnTop(inUse->gameObject()))
        return false;
    // A frame that closes something does not use up patience, since the counter only rises when
    // CloseCovering fails. The 600th such frame gives up, so the departure is not held for good.
    if (CloseCovering(cover) || ++waitedForCarousel_ < kPatienceFrames)
        return false;
    return true;  // nothing else to choose
}

bool AutopilotAds::BeforeDeparture() {
    switch (step_) {
        case Step::SwitchTrain:
            if (!SwitchTrain())
                return false;
            step_ = watch != Video::None ? Step::OpenPanel : Step::Done;
            return false;
        case Step::OpenPanel:
            if (engine::GameObject* open = OfferOpener(watch)) {
                if (TapIfOnTop(*open)) {
                    step_ = Step::PressWatch;
                    // Real time, so the wait for a film does not depend on the game clock.
                    offeredAt_ = engine::Time::realtimeSinceStartup();
                } else {
                    CloseCovering(engine::EventSystem::RaycastTop(Centre(*open)));
                }
            }
            return false;
        case Step::PressWatch:
            // A player who just started the game gives the network a moment to have a film.
            if (!BridgeIncentivizedAd::IsAvailable() &&
                engine::Time::realtimeSinceStartup() - offeredAt_ < kFilmPatienceSeconds)
                return false;
            // The request is answered within the tap when there is no film to watch.
            filmOver_ = false;
            if (engine::GameObject* button = Child(OfferPanel(watch), names::kButtonWatchVideo);
                button && TapIfOnTop(*button))
                step_ = Step::WaitForFilm;
            return false;
        case Step::WaitForFilm:
            if (filmOver_)
                step_ = Step::ClosePanel;
            return false;
        case Step::ClosePanel: {
            engine::GameObject* panel = OfferPanel(watch);
            // The close tap is repeated each frame until the panel is inactive, and only then is
            // the departure let through.
            if (panel && panel->activeInHierarchy()) {
                if (engine::GameObject* close = Child(panel, names::kButtonClose))
                    TapIfOnTop(*close);
                return false;
            }
            step_ = Step::Done;
            return true;
        }
        case Step::Done:
            return true;
    }
    return true;
}

}  // namespace railmoor
