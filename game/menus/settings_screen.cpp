/*
 * Shows the stored settings and the control bindings as text rows and passes the player's changes
 * on to the code that keeps them. Refresh rewrites the rows from those sources after a change, so
 * no copy of a value is held here. A rebind spans frames: BeginRebind marks the waiting row,
 * Update takes the next input, and TakeBackKey uses the same state to decide whether the back key
 * closes the screen.
 */
#include "game/menus/settings_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/menus/key_bindings.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {
namespace {

void Show(engine::Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

}  // namespace

void SettingsScreen::Open() {
    // The rows are filled and the first page chosen before the canvas object becomes visible.
    ShowPage(0);
    if (screen)
        screen->SetActive(true);
    // The banner sits over the top of the screen, where the panel's title and tabs are.
    NuvAds* ads = NuvTools::Ads();
    // The flag records that this screen hid the banner, so Close does not bring up one that was
    // not showing.
    if (!bannerWasShown_ && ads && (ads->networkBanner || ads->backFillBanner)) {
        bannerWasShown_ = true;
        ads->HideBanner();
    }
}

void SettingsScreen::ShowPage(size_t page) {
    rebinding_ = -1;
    Refresh();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i])
            pages[i]->SetActive(i == page);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i])
            tabs[i]->color = i == page ? tabShown : tabHidden;
}

void SettingsScreen::Close() {
    rebinding_ = -1;
    if (screen)
        screen->SetActive(false);
    if (bannerWasShown_) {
        bannerWasShown_ = false;
        if (NuvAds* ads = NuvTools::Ads())
            ads->ShowBanner();
    }
}

bool SettingsScreen::isOpen() const {
    return screen && screen->activeSelf();
}

void SettingsScreen::Step(Setting setting, int direction) {
    ChangeSetting(setting, SteppedSetting(setting, direction));
    Refresh();
}

void SettingsScreen::BeginRebind(size_t action) {
    if (action >= kRebindableActions.size())
        return;
    // Puts back the texts of a row that was already waiting; it has to run before the prompts are
    // written, or it would overwrite them.
    Refresh();
    rebinding_ = static_cast<int>(action);
    if (action < keys.size())
        Show(keys[action], kWaitingKeyText);
    if (action < buttons.size())
        Show(buttons[action], kWaitingButtonText);
}

void SettingsScreen::ResetKeys() {
    rebinding_ = -1;
    ResetKeyMapping();
    Refresh();
}

void SettingsScreen::Refresh() {
    const auto& options = SettingOptions();
    for (size_t i = 0; i < options.size() && i < values.size(); ++i)
        Show(values[i], SettingText(options[i].setting, StoredSetting(options[i].setting)));
    for (size_t i = 0; i < kRebindableActions.size(); ++i) {
        if (i < keys.size())
            Show(keys[i], BoundKey(kRebindableActions[i]));
        if (i < buttons.size())
            Show(buttons[i], BoundButton(kRebindableActions[i]));
    }
}

bool SettingsScreen::TakeBackKey() {
    if (!isOpen())
        return false;
    // The Escape that cancels a rebind can also arrive here as the back key. If Update ran first,
    // the row no longer waits but the frame number still matches, so the screen stays open in
    // either order.
    if (!rebinding() && rebindEndedFrame_ != engine::Time::frameCount())
        Close();
    return true;
}

void SettingsScreen::Update() {
    if (rebinding_ < 0)
        return;
    const RebindableAction& action = kRebindableActions[static_cast<size_t>(rebinding_)];
    if (std::string key = engine::Input::KeyPressedThisFrame(); !key.empty()) {
        rebinding_ = -1;
        rebindEndedFrame_ = engine::Time::frameCount();
        // Cancelling skips the binding, and the Refresh below replaces the prompts with the old
        // names.
        if (key != kCancelKey)
            Rebind(action, key, false);
        Refresh();
    } else if (std::string button = engine::Input::ControllerButtonPressedThisFrame();
               !button.empty()) {
        rebinding_ = -1;
        rebindEndedFrame_ = engine::Time::frameCount();
        Rebind(action, button, true);
        Refresh();
    }
}

bool SettingsScreenTakesBackKey() {
    auto* screen = engine::FindObjectOfType<SettingsScreen>();
    return screen && screen->TakeBackKey();
}

}  // namespace railmoor
