#pragma once
// The station buttons' chooser on the station HUD: one ButtonChangeStation whose city steps
// through the owned stations other than the one the convoy stands at, so only a station the
// player owns is offered. With no other station owned the button is not interactable.
#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Button;
}  // namespace engine

namespace railmoor {

class ButtonChangeStation;
class CitieManager;
class MainMenuManager;
class MenuController;
class MiniMapMenuManager;

class StationChoice : public engine::Component {
  public:
    ButtonChangeStation* station = nullptr;
    engine::Button* go = nullptr;

    StationChoice();
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // The next (+1) or previous (-1) owned station in purchase order.
    void Step(int32_t step);

  private:
    // Keeps the choice on an owned station other than the current one.
    void Refresh();
    int32_t offset_ = 0;
    MiniMapMenuManager* hub_ = nullptr;
    MenuController* controller_ = nullptr;
    // What the choice was made for: a purchase or a move changes it.
    const CitieManager* shownAt_ = nullptr;
    std::size_t ownedCount_ = 0;
};

// Shows `target` only while the convoy stands at a station, so the convoy is never turned or
// moved from the road.
class ShownAtStation : public engine::Component {
  public:
    engine::GameObject* target = nullptr;

    void Start() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* menu_ = nullptr;
};

}  // namespace railmoor
