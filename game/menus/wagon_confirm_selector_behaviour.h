#pragma once
// The second touch on a wagon model: a wagon of that model goes into the slot being edited,
// taken from the park or bought when the park has none; the slot's old wagon goes back to the
// park, empty, and the convoy on the track is rebuilt to match.
#include "engine/core/component.h"
#include "game/data/wagon.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class DropDownWagonSelectorBehaviour;
class MainMenuManager;

class WagonConfirmSelectorBehaviour : public engine::Component {
  public:
    static constexpr const char* kNoMoneyMessage = "You do not have enough money to buy this wagon";

    void OnConfirm(engine::GameObject* button);
    // Puts a wagon of `model` into the slot being edited.
    void UpdateInventory(Wagon::WagonModels model);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* hub_ = nullptr;
    DropDownWagonSelectorBehaviour* dropDown_ = nullptr;
};

}  // namespace railmoor
