#include "game/menus/deppart_button.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cameras/camera_controller.h"
#include "game/data/button_fuel.h"
#include "game/menus/animation_block.h"
#include "game/menus/button_train.h"
#include "game/menus/cargo_departure.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/railway_controller.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "game/world/spot_light_controller.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

// The animation's steps are paced by game time at the target frame rate, so it lasts as long on
// every device: a slow frame runs several steps, a fast one may run none. The slack keeps a step
// whose time falls exactly on a frame from slipping to the next one through rounding.
constexpr float kStepSlack = 1e-3f;
constexpr int kDefaultStepRate = 60;

float StepRate() {
    const int fps = engine::Application::targetFrameRate();
    return static_cast<float>(fps > 0 ? fps : kDefaultStepRate);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

engine::Vector3 AnchoredPosition(const engine::RectTransform* rect) {
    return rect ? rect->anchoredPosition3D() : engine::Vector3::zero;
}

void SetAnchoredPosition(engine::RectTransform* rect, const engine::Vector3& position) {
    if (rect)
        rect->SetAnchoredPosition3D(position);
}

void MoveX(engine::RectTransform* rect, float dx) {
    if (!rect)
        return;
    engine::Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x + dx, p.y});
}

}  // namespace

DeppartButton::DeppartButton() {
    RegisterMethod(messages::kOnDepart, [this] { OnDepart(); });
    RegisterMethod("activeHud", [this] { activeHud(); });
}

void DeppartButton::Awake() {
    deppartButtonStartPos = AnchoredPosition(&engine::RectTransform::Of(gameObject()));
    buttonsMoveLeft = AnchoredPosition(rectButtonsMoveLeft);
    buttonsMoveRight = AnchoredPosition(rectButtonsMoveRight);
}

void DeppartButton::OnEnable() {
    // Undoes the departure animation each time the station HUD comes back.
    RestoreLayout();
}

void DeppartButton::RestoreLayout() {
    SetAnchoredPosition(&engine::RectTransform::Of(gameObject()), deppartButtonStartPos);
    SetAnchoredPosition(rectButtonsMoveLeft, buttonsMoveLeft);
    SetAnchoredPosition(rectButtonsMoveRight, buttonsMoveRight);
    transform().SetLocalRotation(engine::Quaternion::identity);
}

void DeppartButton::Start() {
    railwayController_ = engine::FindObjectOfType<RailwayController>();
    sceneButtonFuel_ = engine::FindObjectOfType<ButtonFuel>();
    ownButtonFuel_ = GetComponent<ButtonFuel>();
    menuController_ = engine::FindObjectOfType<MenuController>();
    _menuManager = engine::FindObjectOfType<MainMenuManager>();
    RestartLights();
}

void DeppartButton::SetState(departButtonState state) {
    lastState = _state;
    ShowIcon(state);
    _state = state;
}

void DeppartButton::SetButonTrain(ButtonTrain* button) {
    oldButtonTrain = _buttonTrain;
    _buttonTrain = button;
}

void DeppartButton::CheckDeppartButton(departButtonState deppart, const std::string& price) {
    ShowIcon(deppart);
    if (txtPrice)
        txtPrice->text = price;
}

void DeppartButton::ShowIcon(departButtonState state) {
    const auto i = static_cast<std::size_t>(state);
    if (deppartImage && i < icons.size())
        deppartImage->sprite = icons[i];
}

void DeppartButton::RestartLights() {
    SetActive(greenLight, false);
    SetActive(redLight, true);
}

void DeppartButton::CancelDeparture() {
    StopAllCoroutines();
    CancelInvoke("activeHud");
    hudAtAnimationEnd_ = false;
    RestoreLayout();
    RestartLights();
    SetActive(animationMode, false);
    AnimationBlock::SetBlocked(false);
    if (MiniMapButton)
        MiniMapButton->SetInteractable(true);
}

void DeppartButton::activeHud() {
    EnableConvoy();
    SetActive(VortTrainEngine::gameHUD, true);
}

void DeppartButton::EnableConvoy() {
    if (VortTrainEngine* locomotive = menuController_ ? menuController_->Locomotive() : nullptr) {
        locomotive->SetEnabled(true);
        for (TrainJoint* wagon : locomotive->convoy)
            wagon->SetEnabled(true);
    }
}

void DeppartButton::OnDepart() {
    // A departure never runs on stopped time: whatever left the game paused gives way.
    if (engine::Time::timeScale() == 0 && _menuManager && _menuManager->miniMapMenuManager) {
        _menuManager->miniMapMenuManager->SetMapOpen(false);
        NuvTools::PauseGame(false);
    }
    // The fuel spent and every key the departure writes reach the disk together.
    engine::prefs::Action departure;
    NuvBilling* wallet = NuvTools::Billing();
    if (_state == departButtonState::OnPLay) {
        if (!wallet || wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL) <= 0) {
            if (sceneButtonFuel_)
                SetActive(sceneButtonFuel_->panelFuel, true);
            return;
        }
        wallet->ExpendCurrencyAmount(NuvInAppsCurrencyName::FUEL, 1);
        if (_menuManager && _menuManager->miniMapMenuManager)
            _menuManager->miniMapMenuManager->OnNoMoneyMessage(kSpentFuelMessage);
        if (sceneButtonFuel_)
            sceneButtonFuel_->UpdateFuel();
        if (ownButtonFuel_)
            ownButtonFuel_->UpdateFuel();
        if (_menuManager)
            _menuManager->isFirstExec = false;
        // A paid departure asks for a full-screen ad; the facade shows every second one.
        if (NuvAds* ads = NuvTools::Ads())
            ads->ShowFullAd(NuvInAppsCurrencyName::EMPTY, 1);
    }
    const bool leavingStation = _menuManager && _menuManager->isInStation;
    leftStation_ = leavingStation;
    CloseStationView();
    // The wagon shop is the stop's: an open list must not ride along onto the road.
    if (auto* wagonList =
            _menuManager ? _menuManager->GetComponent<DropDownWagonSelectorBehaviour>() : nullptr)
        wagonList->CloseAtOnce();
    StartCoroutine(StartAniSign());
    firstExec = false;
    SetState(departButtonState::OnResume);

    // On the road the convoy keeps its speed, so it moves again only with the driving HUD up.
    // From a station the driving HUD waits for the loading scenes when any play, else for the
    // end of the animation, once the station HUD has gone: the two are never drawn together.
    hudAtAnimationEnd_ = false;
    if (leavingStation) {
        EnableConvoy();
        hudAtAnimationEnd_ =
            !menuController_ || !PlayCargoScenes(*menuController_, goodsAnimations);
    } else
        Invoke("activeHud", kResumeHudDelay);
    MarkRunningTrain();
}

// The station's view must not stay over the drive.
void DeppartButton::CloseStationView() {
    MiniMapMenuManager* minimap = _menuManager ? _menuManager->miniMapMenuManager : nullptr;
    if (minimap && minimap->isInStation)
        minimap->CloseDetail();
}

void DeppartButton::MarkRunningTrain() {
    if (!_buttonTrain)
        return;
    thisButtonTrain = _buttonTrain;
    if (engine::Transform* content = _buttonTrain->transform().parent()) {
        for (engine::Transform* child : content->children())
            if (engine::Transform* mark = child->Find(ButtonTrain::kSelectMark))
                mark->gameObject().SetActive(false);
        const int32_t running = _menuManager ? _menuManager->convoyManager.SelectedTrainIndex : 0;
        if (running >= 0 && running < content->childCount())
            if (engine::Transform* mark =
                    content->GetChild(running)->Find(ButtonTrain::kSelectMark))
                mark->gameObject().SetActive(true);
    }
    if (errorToChange && _menuManager && _menuManager->miniMapMenuManager)
        _menuManager->miniMapMenuManager->OnNoMoneyMessage(kChangeOnlyAtStationMessage);
    errorToChange = false;
}

void DeppartButton::AnimationStep(int step) {
    if (step < kTurnSteps) {
        // The quaternion's components are read as if they were angles, so the button ends a
        // little past 45 degrees.
        const engine::Quaternion q = transform().localRotation();
        transform().SetLocalRotation(
            engine::Quaternion::Euler(q.x, q.y, q.z + static_cast<float>(step + 1)));
        return;
    }
    const auto moved = static_cast<float>(step - kTurnSteps + 1);
    MoveX(&engine::RectTransform::Of(gameObject()), moved);
    MoveX(rectButtonsMoveRight, moved);
    MoveX(rectButtonsMoveLeft, -moved);
}

engine::Routine DeppartButton::StartAniSign() {
    SetActive(animationMode, true);
    // The station HUD takes no press while it leaves: a train chosen now would respawn the
    // convoy under a departure that then hides the station HUD for good.
    AnimationBlock::SetBlocked(true);
    if (MiniMapButton)
        MiniMapButton->SetInteractable(false);
    SetActive(greenLight, true);
    SetActive(redLight, false);

    // Step i runs i frames of the target rate after the press, the end one frame after the last.
    constexpr int kSteps = kTurnSteps + kSlideSteps;
    const float rate = StepRate();
    float elapsed = 0;
    int next = 0;
    for (;;) {
        const int due = 1 + static_cast<int>(elapsed * rate + kStepSlack);
        for (; next < due && next < kSteps; ++next)
            AnimationStep(next);
        if (due > kSteps)
            break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }

    if (menuController_)
        SetActive(menuController_->mainMenuHUD, false);
    if (hudAtAnimationEnd_)
        activeHud();
    // Bags are laid when a convoy leaves a station, not when a pause on the road ends: resuming
    // again and again would lay new bags to catch for nothing.
    if (railwayController_ && leftStation_)
        railwayController_->OnDeppartButton();
    if (auto* spotlights = engine::FindObjectOfType<SpotLightController>())
        spotlights->GetStationSpotPoints();
    CameraController::EndShowcase();
    MenuController::gameStatus = GameStatus::game_play;
    SetActive(animationMode, false);
    AnimationBlock::SetBlocked(false);
    if (MiniMapButton)
        MiniMapButton->SetInteractable(true);
}

}  // namespace railmoor
