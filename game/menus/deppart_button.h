#pragma once
// The departure button of the station HUD: spends a fuel unit when the next departure is a paid
// one, starts the locomotive and its wagons, and runs its own short animation (the button turns
// and slides off screen with the two button groups), at the end of which the station HUD goes
// and the scene is in game play. Showing the station HUD again puts the button back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/ui/sprite.h"
#include "game/menus/cargo_scene_queue.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace railmoor {

class ButtonFuel;
class ButtonTrain;
class MainMenuManager;
class MenuController;
class RailwayController;

class DeppartButton : public engine::Component {
  public:
    // The values index `icons`.
    enum class departButtonState : int32_t {
        OnPLay = 1,    // the next departure costs one fuel
        OnResume = 2,  // the next departure is free
    };

    static constexpr const char* kSpentFuelMessage = "You have spent 1 fuel";
    static constexpr const char* kChangeOnlyAtStationMessage =
        "You can only change train at a station";
    // The driving HUD comes back this long after a departure on the road.
    static constexpr float kResumeHudDelay = 1.8f;
    // The animation's steps, one per frame of the target frame rate.
    static constexpr int kTurnSteps = 45;
    static constexpr int kSlideSteps = 60;

    std::vector<engine::SpritePtr> icons;
    engine::Image* deppartImage = nullptr;
    engine::Text* txtPrice = nullptr;
    engine::GameObject* greenLight = nullptr;
    engine::GameObject* redLight = nullptr;
    engine::GameObject* trainScroll = nullptr;
    engine::GameObject* trainScrollContent = nullptr;
    engine::RectTransform* rectButtonsMoveLeft = nullptr;
    engine::RectTransform* rectButtonsMoveRight = nullptr;
    engine::GameObject* animationMode = nullptr;
    engine::Button* MiniMapButton = nullptr;

    departButtonState lastState = departButtonState::OnPLay;
    // Cleared by the first departure of this button.
    bool firstExec = true;
    // A train button was pressed away from a station.
    bool errorToChange = false;
    ButtonTrain* oldButtonTrain = nullptr;
    // The train button that was current at the last departure.
    ButtonTrain* thisButtonTrain = nullptr;
    engine::Vector3 deppartButtonStartPos, buttonsMoveLeft, buttonsMoveRight;
    // Wagon cars loaded from empty at this station, whose loading scenes play at departure.
    CargoSceneQueue goodsAnimations;

    departButtonState State() const { return _state; }
    void SetState(departButtonState state);
    // The last train button pressed.
    ButtonTrain* butonTrain() const { return _buttonTrain; }
    void SetButonTrain(ButtonTrain* button);

    // The departure, bound to the button.
    void OnDepart();
    // Shows the icon of `deppart` and the price text; the state itself stays.
    void CheckDeppartButton(departButtonState deppart, const std::string& price);
    // Shows the driving HUD, with the convoy running.
    void activeHud();
    // Green lamp off, red lamp on.
    void RestartLights();
    // The convoy is back in the station state while a departure or a resume is still under
    // way (a return to the last station from the pause): its animation, its delayed driving HUD
    // and the hiding of the station HUD at its end are called off, and the HUD stands as before.
    void CancelDeparture();

    DeppartButton();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The button and the two groups back where they stood before the animation.
    void RestoreLayout();
    // The turn and slide, on time; at its end the station HUD goes and, unless cargo scenes
    // bring it later, the driving HUD comes.
    engine::Routine StartAniSign();
    // Turn step `step` (0 to 44), then slide step `step` - 45 (0 to 59).
    void AnimationStep(int step);
    void ShowIcon(departButtonState state);
    void EnableConvoy();
    // Moves the selection mark of the carousel to the train in use.
    void CloseStationView();
    void MarkRunningTrain();

    departButtonState _state = departButtonState::OnPLay;
    // Leaving a station with no cargo scenes to play: the animation's end shows the driving HUD.
    bool hudAtAnimationEnd_ = false;
    // The departure under way leaves a station (not a resume on the road).
    bool leftStation_ = false;
    ButtonTrain* _buttonTrain = nullptr;
    ButtonFuel* sceneButtonFuel_ = nullptr;
    ButtonFuel* ownButtonFuel_ = nullptr;
    RailwayController* railwayController_ = nullptr;
    MenuController* menuController_ = nullptr;
    MainMenuManager* _menuManager = nullptr;
};

}  // namespace railmoor
