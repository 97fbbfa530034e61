#include "content/settings/settings_screen_ui.h"

#include <string>

#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/setting_rows.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/menus/key_bindings.h"
#include "game/menus/settings_screen.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// Small enough to fit the screen at the largest UI scale.
constexpr Vector2 kPanelSize{1500, 860};
constexpr float kColumnWidth = 690;
constexpr float kColumnGap = 40;
constexpr float kRowHeight = 68;
constexpr float kRowStep = 76;
constexpr float kFirstRowY = -150;
// In front of the HUDs and the map, behind the overlay's fade.
constexpr int kSortingOrder = 60;

Vector2 RowAt(int column, size_t row) {
    return {kColumnGap + static_cast<float>(column) * (kColumnWidth + kColumnGap),
            kFirstRowY - static_cast<float>(row) * kRowStep};
}

void ColumnCaption(GameObject& panel, int column, const std::string& text) {
    const Vector2 at = RowAt(column, 0) + Vector2{24, 50};
    AddLabel(*Element(panel, "Caption" + text, anchor::kTopLeft, at, {kColumnWidth, 40}), text,
             theme::kSmallSize - 2, theme::kGold, engine::TextAnchor::MiddleLeft);
}

void SettingRows(GameObject& panel, SettingsScreen& screen) {
    ColumnCaption(panel, 0, "GAME");
    const auto& options = SettingOptions();
    for (size_t i = 0; i < options.size(); ++i) {
        const Setting setting = options[i].setting;
        StepperRowParts row = StepperRow(panel, "Setting" + std::to_string(i), RowAt(0, i),
                                         {kColumnWidth, kRowHeight}, std::string(options[i].label));
        row.previous->onClick.AddListener(&screen,
                                          [&screen, setting] { screen.Step(setting, -1); });
        row.next->onClick.AddListener(&screen, [&screen, setting] { screen.Step(setting, 1); });
        screen.values.push_back(row.value);
    }
}

void ControlRows(GameObject& panel, SettingsScreen& screen) {
    ColumnCaption(panel, 1, "CONTROLS  -  KEY / CONTROLLER");
    for (size_t i = 0; i < kRebindableActions.size(); ++i) {
        BindingRowParts row =
            BindingRow(panel, "Control" + std::to_string(i), RowAt(1, i),
                       {kColumnWidth, kRowHeight}, std::string(kRebindableActions[i].label));
        row.chip->onClick.AddListener(&screen, [&screen, i] { screen.BeginRebind(i); });
        screen.keys.push_back(row.key);
        screen.buttons.push_back(row.button);
    }
    const Vector2 at = RowAt(1, kRebindableActions.size()) + Vector2{kColumnWidth - 340, 0};
    PillButtonParts reset = PillButton(panel, "ButtonDefaultKeys", anchor::kTopLeft, at,
                                       {340, kRowHeight}, "DEFAULT KEYS", theme::kOrange);
    reset.button->onClick.AddListener(&screen, [&screen] { screen.ResetKeys(); });
}

}  // namespace

SettingsScreen* BuildSettingsScreen(engine::Scene& scene) {
    GameObject& canvas = MakeCanvas(scene, "SettingsCanvas", kSortingOrder)->gameObject();
    auto* screen = canvas.AddComponent<SettingsScreen>();
    GameObject* root = Fill(canvas, "SettingsScreen");
    screen->screen = root;
    // Dims the game and keeps the pointer from what lies below.
    AddFlat(*Fill(*root, "Backdrop"), {0.02f, 0.03f, 0.06f, 0.6f});
    GameObject* panel =
        Panel(*root, "SettingsPanel", anchor::kCenter, {}, kPanelSize, theme::kPanelDeep);
    GameObject* badge = Element(*panel, "Badge", anchor::kTopLeft, {36, -24}, {80, 80});
    AddPicture(*badge, HudArt::Disc, theme::kBlue);
    AddPicture(*Fill(*badge, "Icon", 14), HudArt::IconGear, theme::kText);
    AddLabel(*Element(*panel, "Title", anchor::kTopLeft, {140, -24}, {600, 80}), "SETTINGS",
             theme::kTitleSize, theme::kText, engine::TextAnchor::MiddleLeft);
    IconButtonParts close = IconButton(*panel, "ButtonClose", anchor::kTopRight, {-24, -24},
                                       theme::kTouchTarget, HudArt::IconClose, theme::kRed);
    auto* close_button = close.object->AddComponent<engine::Button>();
    close_button->targetGraphic = close.face;
    close_button->onClick.AddListener(screen, [screen] { screen->Close(); });
    SettingRows(*panel, *screen);
    ControlRows(*panel, *screen);
    root->SetActive(false);
    return screen;
}

GameObject* AddGearButton(GameObject& parent, const Anchor& where, Vector2 position, float diameter,
                          SettingsScreen& screen) {
    IconButtonParts gear = IconButton(parent, "ButtonSettings", where, position, diameter,
                                      HudArt::IconGear, theme::kPanelLight);
    auto* button = gear.object->AddComponent<engine::Button>();
    button->targetGraphic = gear.face;
    button->onClick.AddListener(&screen, [&screen] { screen.Open(); });
    return gear.object;
}

}  // namespace railmoor
