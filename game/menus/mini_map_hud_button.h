#pragma once
// The pause button of the driving HUD: stops the convoy where it is, brings up the station HUD
// with the last-station button, and opens the map at its closest zoom with game time stopped.
// The departure button then resumes without fuel; the speed is kept.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class MainMenuManager;
class MenuController;
class MiniMapMenuManager;
class SliderZoomControllerBehaviour;

class MiniMapHUDButton : public engine::Component {
  public:
    SliderZoomControllerBehaviour* gpsConfig = nullptr;
    engine::GameObject* gameHUD = nullptr;

    // Only once the convoy has left its stop (on the road, or driving out of the station's zone),
    // and only when the map is not open already.
    void OnGamePause();

    MiniMapHUDButton();
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    bool StandsAtStation() const;
    void ShowLastStationButton(bool show);
    MiniMapMenuManager* hub_ = nullptr;
    MainMenuManager* menuManager_ = nullptr;
    MenuController* controller_ = nullptr;
};

}  // namespace railmoor
