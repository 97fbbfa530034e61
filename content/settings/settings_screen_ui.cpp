/*
 * Builds the settings canvas, with its two pages and their tabs, and the gear buttons that open
 * it. Each control calls back into the SettingsScreen component, and the builders push the labels
 * and graphics they make into its lists, where the position in the list is the link to the option,
 * action or page. That makes the order of creation matter: tab colours are set before the tabs are
 * made, and tabs and pages are added in the same order.
 */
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
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// Small enough to fit the screen at the largest UI scale; every row is a full touch target.
constexpr Vector2 kPanelSize{1500, 720};
// Two columns and three gaps fill the panel's width exactly: 40 + 690 + 40 + 690 + 40 = 1500.
// Change one and the others must follow.
constexpr float kColumnWidth = 690;
constexpr float kColumnGap = 40;
constexpr float kRowHeight = theme::kTouchTarget;
constexpr float kRowStep = kRowHeight + 10;
// Offsets grow downwards as negative y; this leaves the top of the panel to the badge, title and
// tabs.
constexpr float kFirstRowY = -150;
constexpr size_t kRowsPerColumn = 5;
// In front of the HUDs and the map, behind the overlay's fade.
constexpr int kSortingOrder = 60;

// Where the n-th row of a page goes: down the left column, then down the right one.
Vector2 RowAt(size_t n) {
    // The division is done on whole numbers before the cast. Row 7 gives column 1 and row 2, so x
    // is 40 + 730 = 770 and y is two steps below the first row.
    const auto column = static_cast<float>(n / kRowsPerColumn);
    const auto row = static_cast<float>(n % kRowsPerColumn);
    return {kColumnGap + column * (kColumnWidth + kColumnGap), kFirstRowY - row * kRowStep};
}

// The value labels are pushed in the order of SettingOptions, so values[i] belongs to option i.
// The two columns hold ten rows; an eleventh would start at x = 1500, the panel's right edge.
GameObject* SettingsPage(GameObject& panel, SettingsScreen& screen) {
    GameObject* page = Fill(panel, "SettingsPage");
    const auto& options = SettingOptions();
    for (size_t i = 0; i < options.size(); ++i) {
        // Copied so that the listeners hold the setting itself and not the loop's index.
        const Setting setting = options[i].setting;
        StepperRowParts row = StepperRow(*page, "Setting" + std::to_string(i), RowAt(i),
                                         {kColumnWidth, kRowHeight}, std::string(options[i].label));
        row.previous->onClick.AddListener(&screen,
                                          [&screen, setting] { screen.Step(setting, -1); });
        row.next->onClick.AddListener(&screen, [&screen, setting] { screen.Step(setting, 1); });
        screen.values.push_back(row.value);
    }
    return page;
}

GameObject* ControlsPage(GameObject& panel, SettingsScreen& screen) {
    GameObject* page = Fill(panel, "ControlsPage");
    // Four controls a column, and the hint and the reset in the last row.
    constexpr size_t kPerColumn = kRebindableActions.size() / 2;
    for (size_t i = 0; i < kRebindableActions.size(); ++i) {
        // Skips the last row of the left column, which is kept for the hint. With eight controls,
        // 0 to 3 take places 0 to 3, and control 4 goes to 5 + 4 - 4 = 5, the top of the right
        // column.
        const size_t at = i < kPerColumn ? i : kRowsPerColumn + i - kPerColumn;
        BindingRowParts row =
            BindingRow(*page, "Control" + std::to_string(i), RowAt(at), {kColumnWidth, kRowHeight},
                       std::string(kRebindableActions[i].label));
        // The index names the action to rebind, so keys and buttons must be filled in the order of
        // kRebindableActions.
        row.chip->onClick.AddListener(&screen, [&screen, i] { screen.BeginRebind(i); });
        screen.keys.push_back(row.key);
        screen.buttons.push_back(row.button);
    }
    AddLabel(*Element(*page, "Hint", anchor::kTopLeft, RowAt(kPerColumn) + Vector2{24, 0},
                      {kColumnWidth, kRowHeight}),
             "PRESS A CONTROL, THEN ITS NEW KEY OR BUTTON", theme::kSmallSize - 4, theme::kTextDim,
             engine::TextAnchor::MiddleLeft);
    // Ends the button flush with the right column: with four controls a column it starts at 770 +
    // 690 - 340 = 1120 and ends at 1460.
    const Vector2 at = RowAt(kRowsPerColumn + kPerColumn) + Vector2{kColumnWidth - 340, 0};
    PillButtonParts reset = PillButton(*page, "ButtonDefaultKeys", anchor::kTopLeft, at,
                                       {340, kRowHeight}, "DEFAULT KEYS", theme::kOrange);
    reset.button->onClick.AddListener(&screen, [&screen] { screen.ResetKeys(); });
    return page;
}

void Tab(GameObject& panel, SettingsScreen& screen, const char* name, const char* caption,
         float x) {
    // The tab takes the next free index as its page number, so calls to Tab must come in the order
    // of screen->pages.
    const size_t page = screen.tabs.size();
    PillButtonParts tab = PillButton(panel, name, anchor::kTop, {x, -24}, {300, kRowHeight},
                                     caption, screen.tabHidden);
    tab.button->onClick.AddListener(&screen, [&screen, page] { screen.ShowPage(page); });
    screen.tabs.push_back(tab.button->targetGraphic);
}

}  // namespace

SettingsScreen* BuildSettingsScreen(engine::Scene& scene) {
    GameObject& canvas = MakeCanvas(scene, "SettingsCanvas", kSortingOrder)->gameObject();
    // The component sits on the canvas, outside the root that is switched off below, so its own
    // object stays active while the screen is closed.
    auto* screen = canvas.AddComponent<SettingsScreen>();
    // Both colours must be set before the Tab calls, since each tab is created in tabHidden.
    screen->tabShown = theme::kBlue;
    screen->tabHidden = theme::kPanelLight;
    GameObject* root = Fill(canvas, "SettingsScreen");
    screen->screen = root;
    // Dims the game and keeps the pointer from what lies below.
    AddFlat(*Fill(*root, "Backdrop"), {0.02f, 0.03f, 0.06f, 0.6f});
    GameObject* panel =
        Panel(*root, "SettingsPanel", anchor::kCenter, {}, kPanelSize, theme::kPanelDeep);
    GameObject* badge = Element(*panel, "Badge", anchor::kTopLeft, {36, -32}, {80, 80});
    AddPicture(*badge, HudArt::Disc, theme::kBlue);
    AddPicture(*Fill(*badge, "Icon", 14), HudArt::IconGear, theme::kText);
    AddLabel(*Element(*panel, "Title", anchor::kTopLeft, {140, -32}, {400, 80}), "SETTINGS",
             theme::kTitleSize, theme::kText, engine::TextAnchor::MiddleLeft);
    // The tab centres are 320 apart and each tab is 300 wide, which leaves a gap of 20.
    Tab(*panel, *screen, "TabGame", "GAME", -130);
    Tab(*panel, *screen, "TabControls", "CONTROLS", 190);
    IconButtonParts close = IconButton(*panel, names::kButtonClose, anchor::kTopRight, {-24, -24},
                                       theme::kTouchTarget, HudArt::IconClose, theme::kRed);
    auto* close_button = close.object->AddComponent<engine::Button>();
    close_button->targetGraphic = close.face;
    close_button->onClick.AddListener(screen, [screen] { screen->Close(); });
    // Page 0 is the settings and page 1 the controls, matching the two Tab calls above.
    screen->pages = {SettingsPage(*panel, *screen), ControlsPage(*panel, *screen)};
    // Hides the backdrop and the panel together, once everything under them has been built.
    root->SetActive(false);
    return screen;
}

// Can be called for several places; each gear opens the same screen, which therefore has to
// outlive the buttons.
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
