/*
 * Shares one canvas between the map, the station view and the message box.
 * OnMiniMapDetailShowOutside toggles the station view and sets the map, detail panel, offer and
 * canvas to fit, while ShowMapOnly drops that view whenever the map opens or closes. Whichever
 * takes the canvas over clears the message panel's _closeCanvas, so that a message ending later
 * leaves it on. Awake gathers the sibling components and creates the economy holder, whose city
 * list decides between detail panel and purchase offer.
 */
#include "game/menus/mini_map_menu_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "game/menus/button_train.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_city_buy_behaviour.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

// A missing panel is logged and returned as null, so start-up goes on and users of the two panel
// getters have to expect null.
engine::GameObject* FindPanel(const char* name) {
    engine::GameObject* panel = engine::GameObject::Find(name);
    if (!panel)
        engine::log::Error(MiniMapMenuManager::kMissingPanelError);
    return panel;
}

}  // namespace

void MiniMapMenuManager::Awake() {
    wagonSelectionPanel_ = FindPanel(names::kWagonSelectionPanel);
    wagonAttachedPanel_ = FindPanel(names::kWagonAttachedPanel);
    mainMenuManager = engine::FindObjectOfType<MainMenuManager>(true);
    // EconomyHolder() returns null until this line has run.
    trainManager = std::make_unique<MiniMapTrainManager>();
    CashRegisterSound = GetComponent<engine::AudioSource>();
    messagePanel_ = GetComponent<MiniMapNoMoneyBhehaviour>();
    detail_ = GetComponent<MiniMapDetailShowBehaviour>();
    offer_ = GetComponent<MiniMapCityBuyBehaviour>();
}

void MiniMapMenuManager::Start() {
    if (canvas)
        canvas->SetEnabled(false);
    // The station the game starts at is the last one, until the next stop.
    if (auto stored = ParseCities(engine::prefs::GetString(keys::kLastStation)))
        LastStation = static_cast<int32_t>(*stored);
}

void MiniMapMenuManager::OnNoMoneyMessage(const std::string& message) {
    // The text has to be in place before the event, because the panel's handler copies messageStr
    // into its label while the event is raised.
    if (messagePanel_)
        messagePanel_->messageStr = message;
    MiniMapNoMoneyMessageEvent.Raise();
}

bool MiniMapMenuManager::OnMiniMapBuyWithVirtualMoney() {
    // Subscribers get this variable by reference, so one that leaves it untouched counts as a
    // refusal.
    bool bought = false;
    if (!MiniMapBuyWithVirtualMoneyEvent.HasSubscribers()) {
        engine::log::Error(MiniMapBuyWithVirtualMoneyEvent.Name() + " event unsubscribed");
        return false;
    }
    MiniMapBuyWithVirtualMoneyEvent.Raise(bought);
    return bought;
}

void MiniMapMenuManager::PlayCashSount() {
    if (CashRegisterSound)
        CashRegisterSound->Play();
}

void MiniMapMenuManager::OnMiniMapDetailShowOutside(Cities city) {
    // The call is a toggle: when the view is open it closes, whichever city is passed, and `city`
    // is not read on that path.
    const bool wasOpen = isInStation;
    isInStation = !isInStation;
    // The view's panels are set, not toggled, so that a message box or the map that had the
    // canvas on does not turn the view off.
    if (wasOpen) {
        if (MapScroll)
            MapScroll->SetActive(true);
        HideDetailAndOffer();
        // If the map is open underneath, the canvas stays on and shows it again; otherwise it goes
        // off with the view.
        if (canvas)
            canvas->SetEnabled(isMiniMapMenuOn);
        return;
    }
    if (canvas)
        canvas->SetEnabled(true);
    if (MapScroll)
        MapScroll->SetActive(false);
    // A message that had opened the canvas would, on finishing, show the map and switch the canvas
    // off. Clearing the flag makes its end leave both alone.
    if (messagePanel_)
        messagePanel_->_closeCanvas = false;
    ShowStationDetail(city);
    // The isInStation tested here is the main menu's own, not the hub's flag flipped above.
    if (mainMenuManager && mainMenuManager->canvas)
        if (engine::Transform* button =
                mainMenuManager->canvas->transform().Find(kLastStationButtonPath))
            button->gameObject().SetActive(!mainMenuManager->isInStation);
    ReselectTrainAtStation();
}

void MiniMapMenuManager::ShowMapOnly(bool open) {
    // With the flag dropped, a later CloseDetail just hides the panel instead of toggling the
    // station view.
    isInStation = false;
    if (MapScroll)
        MapScroll->SetActive(true);
    HideDetailAndOffer();
    if (open && messagePanel_)
        messagePanel_->_closeCanvas = false;
}

void MiniMapMenuManager::HideDetailAndOffer() {
    if (detail_ && detail_->detailPanel)
        detail_->detailPanel->SetActive(false);
    if (offer_)
        offer_->Close();
}

void MiniMapMenuManager::ShowStationDetail(Cities city) {
    // Points into trainManager->cities itself, not at a copy. The loop runs to the end, so the
    // last match would win if a city were listed twice.
    City* owned = nullptr;
    if (trainManager)
        for (City& c : trainManager->cities)
            if (c.CityName() == city)
                owned = &c;
    if (!owned) {
        OnBuyCity(city);
        return;
    }
    if (!detail_)
        return;
    detail_->_city = owned;
    if (detail_->detailPanel)
        detail_->detailPanel->SetActive(true);
    detail_->ShowUpdateDetail();
    detail_->ResetPanelStatus();
}

void MiniMapMenuManager::CloseDetail() {
    if (isInStation) {
        // isInStation is true here, so the toggle takes its closing path; LastStation merely fills
        // the parameter.
        OnMiniMapDetailShowOutside(static_cast<Cities>(LastStation));
        return;
    }
    if (detail_ && detail_->detailPanel)
        detail_->detailPanel->SetActive(false);
}

// Arriving at a station re-selects the running train, which opens its wagon panel and decides
// whether the next departure is free.
void MiniMapMenuManager::ReselectTrainAtStation() {
    auto* departure = engine::FindObjectOfType<DeppartButton>(true);
    if (!mainMenuManager || !mainMenuManager->canvas || !departure)
        return;
    ButtonTrain* train = departure->butonTrain();
    // Nothing is selected while the main menu's canvas is hidden, away from a station, or when the
    // train's _scrolled is set.
    if (mainMenuManager->canvas->activeInHierarchy() && train && !train->_scrolled &&
        mainMenuManager->isInStation)
        train->OnSelectTrain();
}

}  // namespace railmoor
