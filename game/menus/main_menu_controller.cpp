/*
 * Drives the main menu from the choice of a train to the opening of the mission scene. Selecting a
 * train button sets activeTrain and stores its name, then shows the train's current route on the
 * planner; the arrows step through routes and come back to the same display method. Whether the
 * route is unlocked decides between departing and the locked hint. activeTrain is the shared
 * state: the route methods do nothing while it is null. gameStatus leaves main_menu on departure,
 * after which neither a second departure nor the back key acts.
 */
#include "game/menus/main_menu_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cameras/menu_camera.h"
#include "game/data/station_names.h"
#include "game/missions/train_config.h"
#include "toolkit/device_platform.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

// A button with a null pointer or a blank name cannot be selected, because the name is what gets
// stored to find the train at the next start.
bool HasName(const engine::GameObject* button) {
    return button && button->name().find_first_not_of(" \t\r\n") != std::string::npos;
}

// Text of whitespace alone becomes empty, so Start treats a blank stored name like a missing one.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A child that is not there is skipped, so a button or slot may lack a mark.
void SetChildShown(engine::Transform& parent, const char* name, bool shown) {
    if (engine::Transform* child = parent.Find(name))
        child->gameObject().SetActive(shown);
}

// The train button of that name, if one carries a TrainConfig.
engine::GameObject* TrainButtonNamed(const std::string& name) {
    for (TrainConfig* train : engine::FindObjectsOfType<TrainConfig>(true))
        if (train->gameObject().name() == name)
            return &train->gameObject();
    return nullptr;
}

}  // namespace

std::string TravelPlannerTitle(int32_t missionNumber, int32_t routeCount) {
    return "Travel Planner - Route #" + std::to_string(missionNumber) + " of " +
           std::to_string(routeCount);
}

// Each underscore becomes a line break to fit the narrow planner slot, so a name like "NORTH_END"
// takes two lines. An index outside the known stations reads "?".
std::string PlannerStationName(int32_t station) {
    if (station < 0 || station >= kMissionStationCount)
        return "?";
    std::string name = ToString(static_cast<StationRealNames>(station));
    std::replace(name.begin(), name.end(), '_', '\n');
    return name;
}

// The empty check has to come first, since front and back need at least one station. Stations A to
// B on an inverted mission read "FROM A TO B  -  RETURN RUN".
std::string RouteDirectionText(const MissionConfig& mission) {
    if (mission.StationList.empty())
        return {};
    auto label = [](int32_t station) {
        return station >= 0 && station < kMissionStationCount
                   ? Label(static_cast<StationRealNames>(station))
                   : std::string("?");
    };
    return "FROM " + label(mission.StationList.front()) + " TO " +
           label(mission.StationList.back()) + (mission.IsInverted ? "  -  RETURN RUN" : "");
}

// The names under which these handlers can be called. "HideLockedHint" has to match the string
// OnDepartNowButtonClick passes to Invoke and CancelInvoke.
MainMenuController::MainMenuController() {
    RegisterMethod(messages::kOnDepartNowButtonClick, [this] { OnDepartNowButtonClick(); });
    RegisterMethod(messages::kOnFuelButtonClick, [this] { OnFuelButtonClick(); });
    RegisterMethod(messages::kOnLeftButtonClick, [this] { OnLeftButtonClick(); });
    RegisterMethod(messages::kOnRightButtonClick, [this] { OnRightButtonClick(); });
    RegisterMethod(messages::kOnDeviceBackButtonClicked, [this] { OnDeviceBackButtonClicked(); });
    RegisterMethod(messages::kOnQuitButtonClick, [this] { OnQuitButtonClick(); });
    RegisterMethod(messages::kCloseFuelOffer, [this] { CloseFuelOffer(); });
    RegisterMethod("HideLockedHint", [this] { HideLockedHint(); });
}

void MainMenuController::Awake() {
    mobile = DevicePlatform::IsMobile();
    gameStatus = GameStatus::main_menu;
}

// Restores the last chosen train, or kFallbackTrain when nothing is stored or no train button has
// the stored name. The selection goes through the same path as a click, so the fallback is then
// stored as the new choice.
void MainMenuController::Start() {
    SetShown(lockedHint, false);
    const std::string stored = Trimmed(engine::prefs::GetString(keys::kLastSelectedTrain));
    engine::GameObject* button = stored.empty() ? nullptr : TrainButtonNamed(stored);
    if (!button)
        button = TrainButtonNamed(kFallbackTrain);
    if (!button)
        ShowNoRoute("NO TRAIN");
    // With no button this returns at once and the "NO TRAIN" planner stays as it is.
    CenterScrollOnButton(button);
    UpdateFuel();
    SetShown(FuelOffer, false);
    // A phone has its own back key and no quit; a desktop has nothing to buy fuel for.
    if (mobile) {
        if (quitButton) {
            quitButton->SetActive(false);
            engine::Destroy(quitButton);
            quitButton = nullptr;
        }
    } else if (fuelButton) {
        auto* fuel = fuelButton->GetComponent<engine::RectTransform>();
        auto* quit = quitButton ? quitButton->GetComponent<engine::RectTransform>() : nullptr;
        // The quit button moves into the fuel button's place, read before that button is
        // destroyed.
        if (fuel && quit)
            quit->SetAnchoredPosition(fuel->anchoredPosition());
        fuelButton->SetActive(false);
        engine::Destroy(fuelButton);
        fuelButton = nullptr;
    }
}

void MainMenuController::CenterScrollOnButton(engine::GameObject* button) {
    if (!HasName(button))
        return;
    // The selection comes before the layout checks, so the train is chosen even when the row
    // cannot be centred.
    OnScrollBarButtonClick(button);
    engine::Transform* holder = ContentsView ? ContentsView->transform().parent() : nullptr;
    auto* parent = holder ? holder->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!parent)
        return;
    // The cards stand where the row's layout puts them.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 at = ContentsView->anchoredPosition();
    // Shifts the row so the card lands in the middle of its holder: in a holder 800 wide, a card
    // at local x 1000 needs the row at 400 - 1000 = -600.
    at.x = parent->rect().width * 0.5f - button->transform().localPosition().x;
    ContentsView->SetAnchoredPosition(at);
}

void MainMenuController::OnScrollBarButtonClick(engine::GameObject* button) {
    if (DirectionalLight)
        DirectionalLight->SetEnabled(true);
    if (!HasName(button))
        return;
    // The choice, the route shown and the convoy placed for it reach the disk in one commit.
    engine::prefs::Action choice;
    // The old mark goes before the new one is set, so selecting the same button again leaves it
    // marked.
    if (lastSelectedButton)
        SetChildShown(lastSelectedButton->transform(), kSelectedMark, false);
    lastSelectedButton = button;
    SetChildShown(button->transform(), kSelectedMark, true);
    activeTrain = button->GetComponent<TrainConfig>();
    // A button without a TrainConfig takes the mark but is not stored, so the last real train
    // remains the saved choice.
    if (!activeTrain) {
        ShowNoRoute("NO TRAIN");
        return;
    }
    if (machineName)
        machineName->text = activeTrain->trainName;
    // Shown before the route is loaded; the display methods called below hide it again when the
    // route cannot be driven.
    SetShown(departNowButton, true);
    engine::prefs::SetString(keys::kLastSelectedTrain, button->name());
    engine::prefs::Save();
    ReloadActiveTrainMission();
}

void MainMenuController::ReloadActiveTrainMission() {
    if (!activeTrain)
        return;
    if (std::optional<MissionConfig> mission = activeTrain->GetActualMission())
        DisplayMissionOnTravelPlanner(*mission);
    else
        ShowNoRoute("NO ROUTES FOR THIS TRAIN");
}

// Clears whatever an earlier route left on the planner: stations, direction, locks and the depart
// button.
void MainMenuController::ShowNoRoute(const std::string& why) {
    if (travelPlanner)
        travelPlanner->text = "Travel Planner - " + why;
    if (directionText)
        directionText->text.clear();
    for (engine::GameObject* panel : StationList)
        SetShown(panel, false);
    // The arrows stay while the train has routes, so the player can still step to another one;
    // with no active train they go.
    for (engine::GameObject* arrow : routeArrows)
        SetShown(arrow, activeTrain && activeTrain->RouteCount() > 0);
    SetLocked(false);
    SetShown(departNowButton, false);
}

// Puts a route on the planner, then has the scene follow it. The route is checked before anything
// reads its stations, and a faulty one ends in a notice with the arrows left on, so the player can
// move past it.
void MainMenuController::DisplayMissionOnTravelPlanner(const MissionConfig& mission) {
    if (!activeTrain)
        return;
    if (travelPlanner)
        travelPlanner->text = TravelPlannerTitle(mission.MissionNumber, activeTrain->RouteCount());
    for (engine::GameObject* arrow : routeArrows)
        SetShown(arrow, true);
    const std::optional<std::string> problem = RouteProblem(mission);
    if (problem) {
        engine::log::Error("route " + std::to_string(mission.MissionNumber) + " of " +
                           activeTrain->Key() + " cannot be shown: " + *problem);
        for (engine::GameObject* panel : StationList)
            SetShown(panel, false);
        if (directionText)
            directionText->text = "THIS ROUTE IS NOT AVAILABLE";
        SetLocked(false);
        SetShown(departNowButton, false);
        return;
    }
    // A locked route is still shown in full, with the lockers over it; the refusal comes only at
    // departure.
    SetLocked(!activeTrain->CheckIfActualMissionIsUnlocked());
    ShowStations(mission);
    if (directionText)
        directionText->text = RouteDirectionText(mission);
    // Without a prepareRoute callback the route counts as ready; a callback that returns false
    // hides the depart button.
    const bool shown = !prepareRoute || prepareRoute(activeTrain->Key(), mission);
    SetShown(departNowButton, shown);
    CameraMenuController::ChangeToNewTrain();
    activeTrain->StartActualMission();
    UpdateFuel();
}

void MainMenuController::ShowStations(const MissionConfig& mission) {
    for (engine::GameObject* panel : StationList)
        SetShown(panel, false);
    // The panels are ordered by station count, the first for kMinRouteStations. If that were 2, a
    // route of 5 would use panel 3. A smaller count wraps to a huge index, which the bounds check
    // below turns away.
    const size_t index = static_cast<size_t>(mission.StationCount - kMinRouteStations);
    if (index >= StationList.size() || !StationList[index])
        return;
    engine::GameObject& panel = *StationList[index];
    panel.SetActive(true);
    const size_t stations = mission.StationList.size();
    for (int i = 0; i < panel.transform().childCount(); ++i) {
        engine::Transform& slot = *panel.transform().GetChild(i);
        const size_t at = static_cast<size_t>(i);
        // Slots beyond the route's last station are hidden, and the loop skips them before it
        // reads the station lists.
        slot.gameObject().SetActive(at < stations);
        if (at >= stations)
            continue;
        if (engine::Transform* text = slot.Find(kStationText))
            if (auto* label = text->gameObject().GetComponent<engine::Text>())
                label->text = PlannerStationName(mission.StationList[at]);
        // A station the train passes without stopping stays on the planner, with the off mark
        // instead of the on mark.
        const bool stops = mission.StationEnabled[at];
        SetChildShown(slot, kStationOn, stops);
        SetChildShown(slot, kStationOff, !stops);
    }
}

void MainMenuController::SetLocked(bool locked) {
    for (engine::GameObject* locker : lockers)
        SetShown(locker, locked);
}

void MainMenuController::OnLeftButtonClick() {
    if (!activeTrain)
        return;
    // Holds the preference changes of the step and of the display it leads to in one action, until
    // the handler returns.
    engine::prefs::Action step;
    if (std::optional<MissionConfig> mission = activeTrain->GetPreviousMission())
        DisplayMissionOnTravelPlanner(*mission);
}

void MainMenuController::OnRightButtonClick() {
    if (!activeTrain)
        return;
    engine::prefs::Action step;
    // When there is no next mission, the planner keeps the route it shows.
    if (std::optional<MissionConfig> mission = activeTrain->GetNextMission())
        DisplayMissionOnTravelPlanner(*mission);
}

void MainMenuController::OnDepartNowButtonClick() {
    // The status check lets only the first press depart; later ones find game_play and do nothing.
    if (!activeTrain || gameStatus != GameStatus::main_menu)
        return;
    if (!activeTrain->CheckIfActualMissionIsUnlocked()) {
        // A locked route says so; the fuel offer has nothing to do with it.
        SetShown(lockedHint, true);
        // Restarts the countdown, so a second press keeps the hint up for the full kLockedHintTime
        // instead of losing it to the first press's timer.
        CancelInvoke("HideLockedHint");
        Invoke("HideLockedHint", kLockedHintTime);
        return;
    }
    // The mission is started before the scene is loaded, with the menu and its camera switched off
    // in between.
    activeTrain->StartActualMission();
    SetShown(MenuUI, false);
    CameraMenuController::DisableCameraMenuController();
    gameStatus = GameStatus::game_play;
    if (missionScene.empty())
        engine::log::Error("MainMenuController: no mission scene to open");
    else
        NuvTools::LoadScene(missionScene);
}

void MainMenuController::HideLockedHint() {
    SetShown(lockedHint, false);
}

void MainMenuController::OnFuelButtonClick() {
    UpdateFuel();
    SetShown(FuelOffer, true);
    engine::log::Info("OnFuelButtonClick");
}

void MainMenuController::CloseFuelOffer() {
    SetShown(FuelOffer, false);
}

void MainMenuController::OnDeviceBackButtonClicked() {
    // Once departure has set game_play, the back key no longer quits from here.
    if (gameStatus == GameStatus::main_menu)
        engine::Application::Quit();
}

void MainMenuController::OnQuitButtonClick() {
    engine::Application::Quit();
}

// Counts no fuel; it only hides the more-fuel button when one is found.
void MainMenuController::UpdateFuel() {
    if (engine::GameObject* more = engine::GameObject::Find(kMoreFuelButton))
        more->SetActive(false);
}

}  // namespace railmoor
