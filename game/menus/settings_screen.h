#pragma once
// The settings screen's behaviour: each setting row steps through its choices, stored and applied
// at once; each control row waits for the next key or controller button pressed and binds it
// (Escape cancels). The rows' texts are refreshed from the store and the bindings. The screen is
// a modal over the game: the banner is hidden while it is open and comes back when it closes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "game/menus/settings_options.h"

namespace engine {
class GameObject;
class Graphic;
class Text;
}  // namespace engine

namespace railmoor {

class SettingsScreen : public engine::Component {
  public:
    // The two halves of a control row's chip while it waits.
    static constexpr const char* kWaitingKeyText = "PRESS A KEY";
    static constexpr const char* kWaitingButtonText = "OR BUTTON";
    static constexpr const char* kCancelKey = "escape";

    // What opens and closes: the screen's own canvas object.
    engine::GameObject* screen = nullptr;
    // The pages (settings, controls), one shown at a time, and the tab of each, coloured
    // `tabShown` for the page shown and `tabHidden` for the others.
    std::vector<engine::GameObject*> pages;
    std::vector<engine::Graphic*> tabs;
    engine::Color tabShown, tabHidden;
    // One per entry of SettingOptions(), in its order.
    std::vector<engine::Text*> values;
    // One per entry of kRebindableActions: its key, and its controller button.
    std::vector<engine::Text*> keys;
    std::vector<engine::Text*> buttons;

    // Opens on the first page, with the banner out of the way.
    void Open();
    void ShowPage(size_t page);
    void Close();
    bool isOpen() const;
    void Step(Setting setting, int direction);
    // The control row at `action` waits for an input.
    void BeginRebind(size_t action);
    bool rebinding() const { return rebinding_ >= 0; }
    void ResetKeys();
    void Refresh();
    // The back key while the screen is open: it closes the screen, or, while a control row waits
    // (or has just taken the key), is that row's. False when the screen is closed, so the key is
    // the game's below.
    bool TakeBackKey();

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    int rebinding_ = -1;
    int64_t rebindEndedFrame_ = -1;
    bool bannerWasShown_ = false;
};

// The back key for the open settings screen of the scene, if any (see TakeBackKey).
bool SettingsScreenTakesBackKey();

}  // namespace railmoor
