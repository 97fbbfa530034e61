#pragma once
// The minimap menu's hub: one canvas that serves the paused map, the detail panel of the station
// just reached and the sliding message box. It owns the economy holder and thirteen events that
// the menu's panels and buttons talk through; a raiser with nobody subscribed writes
// "<name> event unsubscribed" and does nothing else.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/data/cities.h"
#include "game/economy/economy_hub.h"
#include "game/economy/mini_map_train_manager.h"

namespace engine {
class AudioSource;
class Canvas;
class GameObject;
}  // namespace engine

namespace railmoor {

class MainMenuManager;
class MiniMapCityBuyBehaviour;
class MiniMapDetailShowBehaviour;
class MiniMapNoMoneyBhehaviour;

class MiniMapMenuManager : public EconomyHub {
  public:
    using MiniMapEventHandler = engine::Event<>;
    // The pressed button.
    using MiniMapEventGOHandler = engine::Event<engine::GameObject*>;
    using MiniMapEventGOFHandler = engine::Event<engine::GameObject*, float>;
    using MiniMapEventCityHandler = engine::Event<Cities>;
    // Each subscriber writes its answer; the raiser returns the last one.
    using MiniMapBoolEventHandler = engine::Event<bool&>;

    static constexpr const char* kMissingPanelError =
        "FATAL ERROR: ControlCanvas not inserted in this scene";
    static constexpr const char* kLastStationButtonPath =
        "BannerControll/MoveToLeftAnims/ButtonLastStation";

    // Disabled (menu closed) when the component starts.
    engine::Canvas* canvas = nullptr;
    // The scrollable map; hidden while a station's detail is shown from outside.
    engine::GameObject* MapScroll = nullptr;
    std::unique_ptr<MiniMapTrainManager> trainManager;
    MainMenuManager* mainMenuManager = nullptr;
    // Cities value of the last station stop; Boston until the first arrival.
    int32_t LastStation = static_cast<int32_t>(Cities::Boston);
    // The station view (a detail panel opened from outside the map) is open.
    bool isInStation = false;
    // The map view is open (opened by the map and pause buttons).
    bool isMiniMapMenuOn = false;
    bool ScroolDownOn = false;
    int32_t wagonSelectedIndex = -1;
    engine::AudioSource* CashRegisterSound = nullptr;

    MiniMapEventHandler MiniMapMenuShowEvent{"MiniMapMenuShow"};
    MiniMapEventGOHandler MiniMapDetailShowEvent{"MiniMapDetailShow"};
    MiniMapEventCityHandler MiniMapBuyCityEvent{"MiniMapBuyCity"};
    MiniMapEventHandler MiniMapNoMoneyMessageEvent{"NoMoney"};
    MiniMapEventHandler UpdateStatusEvent{"UpdadeStatus"};
    MiniMapEventHandler UpdadeStatusToUIEvent{"UpdadeStatusToUI"};
    MiniMapBoolEventHandler MiniMapBuyWithVirtualMoneyEvent{"MiniMapBuyWithVirtualMoney"};
    MiniMapEventGOFHandler WagonSelectionEvent{"WagonSelection"};
    MiniMapEventGOHandler WagonScrollDownDisplayEvent{"WagonScrollDownDisplay"};
    MiniMapEventGOHandler WagonConfirmEvent{"WagonConfirm"};
    MiniMapEventHandler WagonBuyEvent{"WagonBuy"};
    MiniMapEventHandler WagonDiscardEvent{"WagonDiscard"};
    MiniMapEventHandler MiniMapBackEvent{"Back"};

    engine::GameObject* WagonSelectionPanel() const { return wagonSelectionPanel_; }
    engine::GameObject* WagonAttachedPanel() const { return wagonAttachedPanel_; }

    // Opens the map when it is closed and closes it when it is open.
    void OnMenuShow() {
        isMiniMapMenuOn = !isMiniMapMenuOn;
        MiniMapMenuShowEvent.Raise();
    }
    void SetMapOpen(bool open) {
        if (isMiniMapMenuOn != open)
            OnMenuShow();
    }
    // The canvas's panels for the map opening (the map alone) or closing (nothing left over).
    void ShowMapOnly(bool open);
    void OnMiniMapDetailShow(engine::GameObject* button) { MiniMapDetailShowEvent.Raise(button); }
    // Nobody has to listen: a purchase offer without a purchase panel shows nothing.
    void OnBuyCity(Cities city) { MiniMapBuyCityEvent.Notify(city); }
    // Puts the text into the message panel, then slides the panel in.
    void OnNoMoneyMessage(const std::string& message) override;
    void OnUpdadeStatus() { UpdateStatusEvent.Raise(); }
    void OnUpdadeStatusToUI() { UpdadeStatusToUIEvent.Raise(); }
    bool OnMiniMapBuyWithVirtualMoney();
    void OnWagonSelection(engine::GameObject* button, float s) {
        WagonSelectionEvent.Raise(button, s);
    }
    void OnWagonScrollDownDisplay(engine::GameObject* button) {
        WagonScrollDownDisplayEvent.Raise(button);
    }
    void OnWagonConfirm(engine::GameObject* button) { WagonConfirmEvent.Raise(button); }
    void OnWagonBuy() { WagonBuyEvent.Raise(); }
    void OnWagonDiscard() { WagonDiscardEvent.Raise(); }
    void OnMiniMapBack() { MiniMapBackEvent.Raise(); }

    void PlayCashSount();
    // The station view: opens the detail panel of `city` over a hidden map (or the purchase offer
    // when the player does not own it), or closes it again when it is open.
    void OnMiniMapDetailShowOutside(Cities city);
    // The detail panel of an owned city, or the purchase offer for a city not owned.
    void ShowStationDetail(Cities city);
    // The detail panel's close button: the station view closes the way it opened, a detail
    // opened over the map only hides itself.
    void CloseDetail();

    // What the economy model reaches.
    MiniMapTrainManager* EconomyHolder() override { return trainManager.get(); }
    void PlayCashRegister() override { PlayCashSount(); }
    engine::Event<>& MarketUpdateEvent() override { return UpdateStatusEvent; }

    void Awake() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void ReselectTrainAtStation();
    void HideDetailAndOffer();

    engine::GameObject* wagonSelectionPanel_ = nullptr;
    engine::GameObject* wagonAttachedPanel_ = nullptr;
    MiniMapNoMoneyBhehaviour* messagePanel_ = nullptr;
    MiniMapDetailShowBehaviour* detail_ = nullptr;
    MiniMapCityBuyBehaviour* offer_ = nullptr;
};

}  // namespace railmoor
