/*
 * Builds the mission menu's canvas and wires it to the controller. Each helper adds one region,
 * stores the widgets that change in the controller's fields and sends clicks back to it, mostly as
 * named messages. The train cards are the exception and call the controller directly. Texts that
 * depend on the route start empty, and lock marks, route rows and message panels start hidden.
 * Helpers run from back to front, so a later region is drawn over an earlier one.
 */
#include "content/mission_menu/mission_menu_ui.h"

#include <string>
#include <vector>

#include "content/free_play/train_carousel.h"
#include "content/start/game_scenes.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/mission_trains.h"
#include "game/menus/device_back_button.h"
#include "game/menus/main_menu_controller.h"
#include "game/menus/scene_switch_button.h"
#include "game/missions/train_config.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// The train cards are 210 high, which leaves 40 to spare.
constexpr float kStripHeight = 250;
// This also decides how far the train strip stops short of the right edge.
constexpr float kDepartDiameter = 220;
constexpr Vector2 kPlannerSize{1240, 310};
// The room the stations of a route share across the planner.
constexpr float kRouteWidth = 1080;
constexpr float kStopDisc = 72;
constexpr float kPassDisc = 34;

// Makes an object clickable with `face` as its target graphic, and returns the button so that
// callers can chain the click message.
engine::Button* Press(GameObject& object, engine::Image* face) {
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}

// A station of a route: a gold disc where the train stops, a small grey one where it passes,
// the name below, and the rail back to the station before it.
void StationSlot(GameObject& panel, int index, int count) {
    // The slots share the width evenly and are centred on the row: 4 stations are 270 apart, at
    // -405, -135, 135 and 405.
    const float spacing = kRouteWidth / static_cast<float>(count);
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * spacing;
    GameObject* slot =
        Element(panel, "Station" + std::to_string(index), anchor::kCenter, {x, 0}, {spacing, 200});
    // The first station has none before it. The link is centred halfway to the previous slot and
    // shortened by one stop disc: at a spacing of 270 it is 198 long and touches the rims of two
    // stop discs. Beside a passing disc, whose radius is 17 and not 36, a gap of 19 remains.
    if (index > 0) {
        GameObject* link =
            Element(*slot, "Link", anchor::kCenter, {-spacing / 2, 30}, {spacing - kStopDisc, 8});
        AddFlat(*link, theme::kSteel)->raycastTarget = false;
        GameObject* head = Element(*link, "Arrow", anchor::kRight, {8, 0}, {30, 30});
        AddPicture(*head, HudArt::IconArrowRight, theme::kSteel)->raycastTarget = false;
    }
    // Both discs are made at the same spot and left active; nothing here chooses between them.
    // Their names, like the label's, are the controller's constants, so a search by name agrees
    // with what is built.
    GameObject* on = Element(*slot, MainMenuController::kStationOn, anchor::kCenter, {0, 30},
                             {kStopDisc, kStopDisc});
    AddPicture(*on, HudArt::Disc, theme::kGold)->raycastTarget = false;
    AddLabel(*Fill(*on, "Caption"), "STOP", theme::kSmallSize - 6, theme::kPanelDeep);
    GameObject* off = Element(*slot, MainMenuController::kStationOff, anchor::kCenter, {0, 30},
                              {kPassDisc, kPassDisc});
    AddPicture(*off, HudArt::Disc, theme::kSteel)->raycastTarget = false;
    AddLabel(
        *Element(*slot, MainMenuController::kStationText, anchor::kCenter, {0, -45}, {spacing, 70}),
        "", theme::kSmallSize - 2, theme::kText);
}

void TravelPlanner(GameObject& ui, MainMenuController& controller) {
    // Over the sky, so the convoy below stays in view.
    GameObject* planner =
        Panel(ui, "TravelPlanner", anchor::kTop, {0, -156}, kPlannerSize, theme::kPanel);
    controller.travelPlanner =
        AddLabel(*Element(*planner, "Title", anchor::kTop, {0, -14}, {1000, 46}), "",
                 theme::kLabelSize, theme::kGold);
    controller.directionText =
        AddLabel(*Element(*planner, "Direction", anchor::kTop, {0, -62}, {1000, 34}), "",
                 theme::kSmallSize - 2, theme::kTextDim);
    // One hidden row is built for each possible number of stations. They are stored in rising
    // order, so the row for n stations is at index n - kMinRouteStations, and changing the loop's
    // order would break that.
    for (int count = kMinRouteStations; count <= kMaxRouteStations; ++count) {
        GameObject* route = Element(*planner, "Route" + std::to_string(count), anchor::kCenter,
                                    {0, -40}, {kRouteWidth, 200});
        for (int i = 0; i < count; ++i)
            StationSlot(*route, i, count);
        route->SetActive(false);
        controller.StationList.push_back(route);
    }
    // The sign moves both arrows inwards: -1 gives +20 from the left edge, and 1 gives -20 from
    // the right. The previous arrow is stored first and the next arrow second.
    for (const int direction : {-1, 1}) {
        IconButtonParts arrow = IconButton(
            *planner, direction < 0 ? "ButtonPreviousRoute" : "ButtonNextRoute",
            direction < 0 ? anchor::kLeft : anchor::kRight,
            {-20.0f * static_cast<float>(direction), -20}, theme::kTouchTarget,
            direction < 0 ? HudArt::IconArrowLeft : HudArt::IconArrowRight, theme::kBlue);
        Press(*arrow.object, arrow.face)
            ->onClick.AddMessage(&controller.gameObject(), direction < 0
                                                               ? messages::kOnLeftButtonClick
                                                               : messages::kOnRightButtonClick);
        controller.routeArrows.push_back(arrow.object);
    }
    GameObject* badge = Element(*planner, "Locker", anchor::kTopRight, {-24, -16}, {200, 56});
    AddPicture(*badge, HudArt::Pill, theme::kRed, 56 / 86.0f)->raycastTarget = false;
    AddLabel(*Fill(*badge, "Text"), "LOCKED", theme::kSmallSize, theme::kText);
    badge->SetActive(false);
    // The lockers list collects the separate signs of a locked route; DepartNow adds its cover to
    // the same list.
    controller.lockers.push_back(badge);
}

void TopBar(GameObject& ui, MainMenuController& controller) {
    PillButtonParts free_play =
        PillButton(ui, "ButtonFreePlay", anchor::kTopLeft, {36, -26}, {340, 96}, "FREE PLAY",
                   theme::kBlue, HudArt::IconArrowLeft);
    // The scene's name is kept on the button's own object, which is also where the click message
    // goes, so the controller takes no part in this switch.
    free_play.object->AddComponent<SceneSwitchButton>()->sceneName =
        std::string(kFreePlaySceneName);
    free_play.button->onClick.AddMessage(free_play.object, messages::kOnSwitchScene);

    GameObject* title = Panel(ui, "TrainTitle", anchor::kTop, {0, -26}, {520, 110}, theme::kPanel);
    AddLabel(*Element(*title, "Caption", anchor::kTop, {0, -8}, {500, 30}), "MISSIONS",
             theme::kSmallSize - 4, theme::kGold);
    controller.machineName = AddLabel(*Element(*title, "Name", anchor::kBottom, {0, 14}, {500, 60}),
                                      "", theme::kTitleSize, theme::kText);

    IconButtonParts fuel = IconButton(ui, "ButtonFuel", anchor::kTopRight, {-36, -24}, 112,
                                      HudArt::IconFuel, theme::kOrange);
    Press(*fuel.object, fuel.face)
        ->onClick.AddMessage(&controller.gameObject(), messages::kOnFuelButtonClick);
    controller.fuelButton = fuel.object;
    // The fuel button covers 36 to 148 from the right edge, so starting at 172 leaves a gap of 24
    // between the two.
    IconButtonParts quit = IconButton(ui, "ButtonQuit", anchor::kTopRight, {-172, -24}, 112,
                                      HudArt::IconClose, theme::kRed);
    Press(*quit.object, quit.face)
        ->onClick.AddMessage(&controller.gameObject(), messages::kOnQuitButtonClick);
    controller.quitButton = quit.object;
}

void DepartNow(GameObject& ui, MainMenuController& controller) {
    GameObject* object = Element(ui, "DepartNowButton", anchor::kBottomRight, {-40, 40},
                                 {kDepartDiameter, kDepartDiameter});
    engine::Image* face = AddPicture(*object, HudArt::Disc, theme::kGreen);
    // The inset is 48.4 on each side, which leaves an icon of about 123. The caption is centred 79
    // below the middle, inside the disc's radius of 110.
    AddPicture(*Fill(*object, "Icon", kDepartDiameter * 0.22f), HudArt::IconDepart, theme::kText)
        ->raycastTarget = false;
    AddLabel(
        *Element(*object, "Caption", anchor::kCenter, {0, -kDepartDiameter * 0.36f}, {200, 30}),
        "DEPART NOW", theme::kSmallSize - 4, theme::kText);
    Press(*object, face)
        ->onClick.AddMessage(&controller.gameObject(), messages::kOnDepartNowButtonClick);
    // Over the button while the route is locked: it shows the button cannot start it.
    GameObject* cover = Fill(*object, "Locker");
    AddPicture(*cover, HudArt::Disc, {0.1f, 0.1f, 0.12f, 0.72f});
    AddLabel(*Fill(*cover, "Text"), "LOCKED", theme::kSmallSize, theme::kText);
    cover->SetActive(false);
    controller.lockers.push_back(cover);
    controller.departNowButton = object;
}

GameObject* MessagePanel(GameObject& ui, const std::string& name, Vector2 size,
                         const std::string& title, const std::string& hint) {
    // The texts are 80 narrower than the panel, which leaves 40 on each side. The panel is
    // returned hidden, and the caller has to store it for it to be shown later.
    GameObject* panel = Panel(ui, name, anchor::kCenter, {0, 120}, size, theme::kPanelDeep);
    AddLabel(*Element(*panel, "Title", anchor::kTop, {0, -30}, {size.x - 80, 60}), title,
             theme::kTitleSize, theme::kText);
    AddLabel(*Element(*panel, "Hint", anchor::kTop, {0, -100}, {size.x - 80, 40}), hint,
             theme::kSmallSize, theme::kTextDim);
    panel->SetActive(false);
    return panel;
}

// Both messages share one place in the middle of the screen. The locked hint has no button of its
// own, while the fuel offer has an OK button that tells the controller to close it.
void Panels(GameObject& ui, MainMenuController& controller) {
    controller.lockedHint = MessagePanel(ui, "LockedHint", {1000, 170}, "THIS ROUTE IS LOCKED",
                                         "COMPLETE THE ROUTE BEFORE IT TO UNLOCK IT");
    GameObject* offer = MessagePanel(ui, "FuelOffer", {1000, 300}, "MISSIONS RUN WITHOUT FUEL",
                                     "FUEL IS FOR FREE PLAY: EVERY STATION YOU REACH GIVES ONE");
    PillButtonParts close = PillButton(*offer, names::kButtonClose, anchor::kBottom, {0, 30},
                                       {300, 90}, "OK", theme::kBlue);
    close.button->onClick.AddMessage(&controller.gameObject(), messages::kCloseFuelOffer);
    controller.FuelOffer = offer;
}

// The roster card of a mission train: the convoy it drives names the locomotive.
const RosterEntry* CardOf(const MissionTrain& train) {
    // A convoy called CONVOY_LK06 would be looked up as LK06. The name must be at least as long as
    // the prefix, since substr throws when it starts past the end. The result is null both when
    // the key has no convoy and when the roster lacks the short name.
    std::optional<ConvoyNames> convoy = MissionConvoyOf(train.key);
    if (!convoy)
        return nullptr;
    const std::string name = ToString(*convoy);
    constexpr std::string_view kPrefix = "CONVOY_";
    return FindRosterEntry(std::string_view(name).substr(kPrefix.size()));
}

void TrainStrip(GameObject& ui, MainMenuController& controller) {
    GameObject* strip =
        Element(ui, "TrainStrip", anchor::kStretchBottom, {0, 24}, {0, kStripHeight});
    // The right edge stops 320 short of the screen's. The depart button takes up 260 of that with
    // its margin, so 60 stay free between them. The top is at 24 + 250 = 274.
    Rect(*strip).SetOffsetMax({-(kDepartDiameter + 100), 24 + kStripHeight});
    // The two lists run in parallel: cards[i] shows trains[i]. Both grow in the same branch, so a
    // train that is left out does not shift the others.
    std::vector<RosterEntry> cards;
    std::vector<const MissionTrain*> trains;
    // The loop must go by reference, because the addresses of the table's entries are kept and
    // used after it ends.
    for (const MissionTrain& train : kMissionTrains) {
        if (const RosterEntry* card = CardOf(train)) {
            cards.push_back(*card);
            trains.push_back(&train);
        } else {
            engine::log::Error("mission train " + std::string(train.key) + " drives no convoy");
        }
    }
    // The index of -1 leaves the selection mark off all cards until a train is chosen.
    TrainCarousel carousel =
        BuildTrainCarousel(*strip, cards, MainMenuController::kSelectedMark, -1);
    // This relies on the carousel returning one card per entry in the order given, as the index is
    // used for the trains too.
    for (size_t i = 0; i < carousel.cards.size(); ++i) {
        GameObject* card = carousel.cards[i];
        // The mission key replaces the name the carousel gave the card.
        card->SetName(std::string(trains[i]->key));
        card->AddComponent<TrainConfig>()->Configure(*trains[i]);
        // The card pointer is captured by value, because the variable ends with each pass of the
        // loop. The controller is captured by reference and so must outlive the click handler.
        card->GetComponent<engine::Button>()->onClick.AddListener(
            &controller, [&controller, card] { controller.OnScrollBarButtonClick(card); });
    }
    controller.ContentsView = &Rect(*carousel.content);
}

}  // namespace

// Fills in the given controller's widget fields, so they are not to be used before this returns.
void BuildMissionMenuUi(engine::Scene& scene, MainMenuController& controller) {
    GameObject& canvas = MakeCanvas(scene, "MissionMenuCanvas", 10)->gameObject();
    GameObject* ui = Fill(canvas, "MenuUI");
    controller.MenuUI = ui;
    // The shades come first so that they darken the scene behind the controls and not the controls
    // themselves.
    EdgeShade(*ui, "TopShade", true, 520, {0, 0, 0, 0.45f});
    EdgeShade(*ui, "BottomShade", false, 340, {0, 0, 0, 0.55f});
    TopBar(*ui, controller);
    TravelPlanner(*ui, controller);
    TrainStrip(*ui, controller);
    DepartNow(*ui, controller);
    Panels(*ui, controller);
    // This sits on the canvas and not under MenuUI, so hiding MenuUI does not switch off the
    // device's back button.
    auto* back = canvas.AddComponent<DeviceBackButton>();
    back->targetObject = &controller.gameObject();
    back->functionTarget = messages::kOnDeviceBackButtonClicked;
}

}  // namespace railmoor
