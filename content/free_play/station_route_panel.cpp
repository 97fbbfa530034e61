/*
 * Builds the HUD panel for turning the train and for picking the next station. The two direction
 * arrows and the two station arrows send their messages by name to the panel object, so the
 * components that answer them are added to that same object. The go button instead messages its
 * own object, which carries ButtonChangeStation, and StationChoice holds pointers to both that
 * component and the button.
 */
#include "content/free_play/free_play_hud.h"
#include "content/free_play/station_choice.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menus/button_change_station.h"
#include "game/menus/button_rotate_train.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;

namespace {

// A round button that sends `method` to `target`.
engine::Button* Arrow(GameObject& parent, const std::string& name, engine::Vector2 at,
                      float diameter, HudArt icon, GameObject& target, const std::string& method) {
    IconButtonParts parts =
        IconButton(parent, name, anchor::kCenter, at, diameter, icon, theme::kBlue);
    auto* button = parts.object->AddComponent<engine::Button>();
    button->targetGraphic = parts.face;
    button->onClick.AddMessage(&target, method);
    return button;
}

}  // namespace

void BuildStationRoutePanel(GameObject& group) {
    // The watcher stays on the group, which is always active, and shows the panel at stations.
    GameObject* panel =
        Panel(group, "RoutePanel", anchor::kTopRight, {-36, -276}, {520, 300}, theme::kPanel);
    group.AddComponent<ShownAtStation>()->target = panel;

    AddLabel(*Element(*panel, "DirectionCaption", anchor::kTop, {0, -10}, {400, 30}), "DIRECTION",
             theme::kSmallSize - 4, theme::kGold);
    // Has to sit on the panel itself, because the direction arrows below address their messages to
    // that object.
    auto* rotate = panel->AddComponent<ButtonRotateTrain>();
    GameObject* arrow = Element(*panel, "TrainArrow", anchor::kTop, {0, -46}, {90, 90});
    // The picture is for show only: with raycastTarget off it takes no pointer hits from the
    // controls around it.
    AddPicture(*arrow, HudArt::IconTrain, theme::kText)->raycastTarget = false;
    rotate->trainArrow = &arrow->transform();
    Arrow(*panel, "ButtonToLeft", {-140, 54}, 96, HudArt::IconArrowLeft, *panel, messages::kToLeft);
    Arrow(*panel, "ButtonToRight", {140, 54}, 96, HudArt::IconArrowRight, *panel,
          messages::kToRight);

    AddLabel(*Element(*panel, "StationCaption", anchor::kTop, {0, -150}, {400, 30}), "MOVE TO",
             theme::kSmallSize - 4, theme::kGold);
    auto* choice = panel->AddComponent<StationChoice>();
    // Created without a caption; the label is handed to ButtonChangeStation below as its city name
    // text.
    PillButtonParts go = PillButton(*panel, "ButtonChangeStation", anchor::kBottom, {0, 20},
                                    {290, 96}, "", theme::kOrange);
    auto* station = go.object->AddComponent<ButtonChangeStation>();
    station->txtCityName = go.label;
    go.button->onClick.AddMessage(go.object, messages::kOnButtonClicked);
    choice->station = station;
    choice->go = go.button;
    // Centred 205 out and 96 wide, an arrow spans 157 to 253: outside the 290-wide go button,
    // which reaches 145, and inside the panel's half width of 260.
    Arrow(*panel, "ButtonStationPrevious", {-205, -85}, 96, HudArt::IconArrowLeft, *panel,
          "Previous");
    Arrow(*panel, "ButtonStationNext", {205, -85}, 96, HudArt::IconArrowRight, *panel, "Next");
}

}  // namespace railmoor
