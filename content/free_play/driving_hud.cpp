/*
 * Builds the driving HUD: levers, round buttons, gauges, the route board, the clock and the pause
 * button. Everything but the pause button hangs under one panel, where a full-screen transparent
 * area is created first so that the controls lie above it and get touches before the camera does.
 * Each round button pairs a shared press component with a handler of its own kind. The caller
 * receives the root object and the pause button.
 */
#include <string>
#include <vector>

#include "content/free_play/free_play_hud.h"
#include "content/free_play/hud_clock.h"
#include "content/free_play/route_board.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/cameras/hud_click_manager.h"
#include "game/track/button_bell.h"
#include "game/track/button_horn.h"
#include "game/track/button_light.h"
#include "game/track/button_mail_hook.h"
#include "game/track/button_safe_brake.h"
#include "game/track/custom_ui_button.h"
#include "game/track/game_hud_slider_event_handler.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// The buttons of a column start 180 apart, so 56 stays free between them for the caption.
constexpr float kButton = 124;
constexpr Vector2 kLever{130, 480};

struct HudButton {
    GameObject* object;
    engine::Image* icon;
};

// A round driving button; its picture shows pressed while held (or while switched on).
HudButton DriveButton(GameObject& panel, const std::string& name, const Anchor& where,
                      Vector2 position, HudArt icon, engine::Color face, bool isSwitch,
                      const std::string& caption) {
    IconButtonParts parts = IconButton(panel, name, where, position, kButton, icon, face);
    auto* button = parts.object->AddComponent<CustomUiButton>();
    button->spritebuttonUp = HudSprite(HudArt::Disc);
    button->spritebuttonDown = HudSprite(HudArt::DiscPressed);
    // A switch stays down after a press; the other buttons show pressed only while held.
    button->checkButton = isSwitch;
    // The button's own handlers take its messages.
    button->eventTarget = parts.object;
    // Hangs 30 below the button's edge and is wider than the button, so that longer captions fit.
    AddLabel(*Element(*parts.object, "Caption", anchor::kBottom, {0, -30}, {220, 28}), caption,
             theme::kSmallSize - 4, theme::kText);
    return {parts.object, parts.icon};
}

engine::Slider* DriveLever(GameObject& panel, const std::string& name, const Anchor& where,
                           Vector2 position, const std::string& caption, engine::Color tint) {
    engine::Slider* slider = Lever(panel, name, where, position, kLever, caption, tint);
    slider->gameObject().AddComponent<GameHUDSliderEventHandler>();
    return slider;
}

// The shades are created first so that they lie behind the levers, buttons and gauges. Each lever
// is 130 wide and starts 70 from its side, so it ends at 200, and the button columns at 250 leave
// 50 between them and the lever.
void Controls(GameObject& panel) {
    // Shading along the bottom edge keeps the gauges readable over a bright ground.
    EdgeShade(panel, "TopShade", true, 220, {0, 0, 0, 0.3f});
    EdgeShade(panel, "BottomShade", false, 300, {0, 0, 0, 0.4f});
    DriveLever(panel, names::kSliderThrottle, anchor::kBottomLeft, {70, 110}, "THROTTLE",
               theme::kGreen);
    DriveLever(panel, names::kSliderBrake, anchor::kBottomRight, {-70, 110}, "BRAKE", theme::kRed);

    // The right thumb's column beside the brake: safe brake, horn, bell.
    HudButton safe = DriveButton(panel, names::kButtonSafeBrake, anchor::kBottomRight, {-250, 120},
                                 HudArt::IconBrake, theme::kRed, true, "SAFE BRAKE");
    auto* safe_brake = safe.object->AddComponent<ButtonSafeBrake>();
    safe_brake->iconButton = safe.icon;
    // Both pictures are the same icon, so the state is read from the disc and not from the symbol.
    safe_brake->imgsBrake = {HudSprite(HudArt::IconBrake), HudSprite(HudArt::IconBrake)};
    HudButton horn = DriveButton(panel, names::kButtonHorn, anchor::kBottomRight, {-250, 300},
                                 HudArt::IconHorn, theme::kOrange, false, "HORN");
    auto* horn_handler = horn.object->AddComponent<ButtonHorn>();
    horn_handler->iconButton = horn.icon;
    // The resting picture comes first and the sounding one second; the bell, light and hook lists
    // keep the same order of rest, then active.
    horn_handler->imgsHorn = {HudSprite(HudArt::IconHorn), HudSprite(HudArt::IconHornSounding)};
    HudButton bell = DriveButton(panel, names::kButtonBell, anchor::kBottomRight, {-250, 480},
                                 HudArt::IconBell, theme::kGold, false, "BELL");
    auto* bell_handler = bell.object->AddComponent<ButtonBell>();
    bell_handler->iconButton = bell.icon;
    bell_handler->imgsBell = {HudSprite(HudArt::IconBell), HudSprite(HudArt::IconBellRinging)};

    // The left thumb's column beside the throttle: light and mail hook.
    HudButton light = DriveButton(panel, "ButtonLight", anchor::kBottomLeft, {250, 120},
                                  HudArt::IconLight, theme::kBlue, false, "LIGHT");
    auto* light_handler = light.object->AddComponent<ButtonLight>();
    light_handler->iconButton = light.icon;
    light_handler->imgsLight = {HudSprite(HudArt::IconLight), HudSprite(HudArt::IconLightOn)};
    HudButton hook = DriveButton(panel, "ButtonMailHook", anchor::kBottomLeft, {250, 300},
                                 HudArt::IconHook, theme::kSteel, false, "MAIL HOOK");
    auto* hook_handler = hook.object->AddComponent<ButtonMailHook>();
    hook_handler->iconButton = hook.icon;
    hook_handler->imgsHook = {HudSprite(HudArt::IconHook), HudSprite(HudArt::IconHookOut)};

    // Gets no handler component of its own here; it carries just the press component and its
    // shared name.
    DriveButton(panel, names::kButtonChangeCamera, anchor::kTopRight, {-36, -36},
                HudArt::IconCamera, theme::kBlue, false, "VIEW");

    // The speed dial spans -350 to -10 about the screen's middle and the power dial 45 to 335, so
    // the larger one does not touch its neighbour.
    GaugeParts speed = Gauge(panel, "SpeedometerBackground", "TextSpeedometer", anchor::kBottom,
                             {-180, 24}, 340, "KM/H");
    GaugeParts power = Gauge(panel, "TachometerBackground", "TextTachometer", anchor::kBottom,
                             {190, 24}, 290, "POWER PSI");
    // At rest the needles lie at the start of their scales.
    speed.needle->transform().SetLocalEulerAngles({0, 0, 135});
    // This scale starts further round than the speed dial's, so the two resting angles are not
    // interchangeable.
    power.needle->transform().SetLocalEulerAngles({0, 0, 150});
}

// The next station and the next tight curve, at the top of the screen.
void RouteBoardPanel(GameObject& panel) {
    // The texts start empty and are handed to the RouteBoard component through its fields, as are
    // the two notices that hang below the board.
    GameObject* board =
        Panel(panel, "RouteBoard", anchor::kTop, {0, -24}, {640, 104}, theme::kPanel);
    auto* route = board->AddComponent<RouteBoard>();
    AddLabel(*Element(*board, "Caption", anchor::kTopLeft, {28, -10}, {300, 30}), "NEXT STATION",
             theme::kSmallSize - 4, theme::kGold, engine::TextAnchor::MiddleLeft);
    route->station =
        AddLabel(*Element(*board, "Station", anchor::kBottomLeft, {28, 12}, {420, 56}), "",
                 theme::kTitleSize - 4, theme::kText, engine::TextAnchor::MiddleLeft);
    route->distance =
        AddLabel(*Element(*board, "Distance", anchor::kRight, {-28, 0}, {200, 56}), "",
                 theme::kTitleSize - 4, theme::kTextDim, engine::TextAnchor::MiddleRight);
    // Hangs below the board, from 14 to 78 under its edge. The passed notice takes 86 to 150, so
    // both can show at once without overlapping.
    GameObject* warning = Element(*board, "CurveWarning", anchor::kBottom, {0, -78}, {760, 64});
    AddPicture(*warning, HudArt::Pill, theme::kOrange, 1);
    route->curveWarning = warning;
    // A bend sign before the words, so the warning does not rely on its colour.
    GameObject* sign = Element(*warning, "CurveSign", anchor::kLeft, {8, 0}, {52, 52});
    // The sign takes no touches, so it does not catch presses meant for what lies around it.
    AddPicture(*sign, HudArt::Disc, theme::kPanelDeep)->raycastTarget = false;
    AddPicture(*Fill(*sign, "Icon", 9), HudArt::IconCurve, theme::kText)->raycastTarget = false;
    GameObject* words = Fill(*warning, "Text");
    // The sign ends at 8 + 52 = 60, so the words start at 64.
    Rect(*words).Stretch(64, 0, 0, 0);
    route->curveText = AddLabel(*words, "", theme::kSmallSize, theme::kPanelDeep);
    // Switched off once its parts are in place; the board component holds the pointer needed to
    // switch it on.
    warning->SetActive(false);
    GameObject* passed = Element(*board, "PassedNotice", anchor::kBottom, {0, -150}, {640, 64});
    AddPicture(*passed, HudArt::Pill, theme::kGold, 1);
    route->passedNotice = passed;
    route->passedText = AddLabel(*Fill(*passed, "Text"), "", theme::kSmallSize, theme::kPanelDeep);
    passed->SetActive(false);
}

// Behind the controls: a drag over the rest of the screen orbits the camera.
void FreeArea(GameObject& panel) {
    GameObject* area = Fill(panel, "FreeArea");
    // Touches are caught by pictures, so the area needs one although its alpha of 0 leaves nothing
    // to see.
    auto* picture = area->AddComponent<engine::Image>();
    picture->color = engine::Color{0, 0, 0, 0};
    picture->raycastTarget = true;
    area->AddComponent<HUDClickManager>();
}

}  // namespace

DrivingHud BuildDrivingHud(engine::Scene& scene) {
    DrivingHud hud;
    hud.root = scene.CreateObject("GameHUD");
    engine::Canvas* canvas = MakeCanvas(scene, "Canvas", 10);
    canvas->transform().SetParent(&hud.root->transform(), false);
    GameObject* panel = Fill(canvas->gameObject(), "Panel");
    // Has to stay the first child: created later, it would lie over the levers and buttons and
    // take their touches.
    FreeArea(*panel);
    Controls(*panel);
    RouteBoardPanel(*panel);
    BuildHudClock(*panel);
    // A child of the canvas and not of the panel, so switching the panel off leaves the pause
    // button on screen.
    IconButtonParts pause = IconButton(canvas->gameObject(), "ButtonPause", anchor::kTopLeft,
                                       {36, -36}, kButton, HudArt::IconPause, theme::kPanelLight);
    // An ordinary button without a listener; the object is returned so that the caller can attach
    // what a press does.
    pause.object->AddComponent<engine::Button>()->targetGraphic = pause.face;
    hud.pauseButton = pause.object;
    return hud;
}

}  // namespace railmoor
