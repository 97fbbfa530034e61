#pragma once
// The station menu's hub: owns the player's convoys (read from and written to the preferences
// store), the menu's flags, and five events the carousel, the wagon slots and the wagon drop-down
// talk through. A raiser with nobody subscribed writes "<name> event unsubscribed".
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/economy/convoy_manager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class MiniMapMenuManager;

class MainMenuManager : public engine::Component {
  public:
    static constexpr const char* kWagonSlotTemplate = "Prefabs/WagonSlotPrefab";

    ConvoyManager convoyManager;
    MiniMapMenuManager* miniMapMenuManager = nullptr;
    // The station menu's canvas.
    engine::GameObject* canvas = nullptr;
    // True while the convoy stands at a station.
    bool isInStation = true;
    // No paid departure yet in this scene.
    bool isFirstExec = true;
    // The wagon drop-down is open.
    bool ScroolDownOn = false;
    // Slot chosen in the drop-down; -1 none.
    int32_t wagonSelectedIndex = -1;

    engine::Event<> MainMenuScrollTrainEvent{"ScrollTrainEvent"};
    engine::Event<> MainMenuReturnScrollTrainEvent{"ReturnScrollTrain"};
    engine::Event<engine::GameObject*> WagonScrollDisplayEvent{"WagonScrollDisplay"};
    engine::Event<engine::GameObject*, float> WagonSelectionEvent{"WagonSelection"};
    engine::Event<engine::GameObject*> WagonConfirmEvent{"WagonConfirm"};

    // The wagon drop-down panel and the wagon slot panel, found by name when the hub wakes.
    engine::GameObject* WagonSelectionPanel() const { return wagonSelectionPanel_; }
    engine::GameObject* WagonAttachedPanel() const { return wagonAttachedPanel_; }

    void OnScrollTrain() { MainMenuScrollTrainEvent.Raise(); }
    void OnReturnScrollTrain() { MainMenuReturnScrollTrainEvent.Raise(); }
    void OnScrollWagons(engine::GameObject* button) { WagonScrollDisplayEvent.Raise(button); }
    void OnWagonSelection(engine::GameObject* button, float s) {
        WagonSelectionEvent.Raise(button, s);
    }
    void OnWagonConfirm(engine::GameObject* button) { WagonConfirmEvent.Raise(button); }

    // Replaces the convoys by the stored ones; a stored text that does not read keeps them.
    void LoadConvoyStatus();
    // Stores the convoys (not flushed to disk here).
    void SaveConvoyStatus();
    // One slot button per slot of the selected train, under the slot panel's scroll content.
    void InstatiateWagonButtons();

    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    engine::GameObject* wagonSelectionPanel_ = nullptr;
    engine::GameObject* wagonAttachedPanel_ = nullptr;
};

}  // namespace railmoor
