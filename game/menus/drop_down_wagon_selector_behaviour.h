#pragma once
// The wagon drop-down of the station menu. A touch on a slot opens the list of wagon models over
// the carousel, with the slot's model highlighted and an indicator under the slot; a touch on
// another slot slides the indicator there; a second touch on the same slot, or the close button,
// closes the list. Input is blocked while the panel moves. The shop belongs to a station stop:
// off a station (on the road, a pause included) a slot touch only says so.
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "game/data/wagon.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace railmoor {

class MainMenuManager;

class DropDownWagonSelectorBehaviour : public engine::Component {
  public:
    enum class AnimationState : int32_t { NoAtimation = 0, Vertical = 1, Horizontal = 2 };

    static constexpr float kSlideSpeed = 4500;
    static constexpr float kOpenSpeed = 1500;
    static constexpr engine::Vector2 kHidden{0, -1102};
    static constexpr const char* kOnlyAtStationMessage = "You can only change wagons at a station";

    // Stands under the slot being edited.
    engine::RectTransform* indicator = nullptr;
    // Slides up to showingPosition to open and down to hidingPosition to close.
    engine::RectTransform* selectionPanel = nullptr;
    // Holds the model buttons.
    engine::GameObject* wagonAttachedContent = nullptr;
    // The row of slot buttons, kept from scrolling while the list is open.
    engine::ScrollRect* slotRow = nullptr;
    engine::GameObject* panelToClose = nullptr;
    engine::GameObject* fadeOverlay = nullptr;
    engine::Vector2 hidingPosition = kHidden;
    engine::Vector2 showingPosition{0, 0};
    engine::Vector2 sidePosition{-1114, 0};
    AnimationState animationState = AnimationState::NoAtimation;

    // Handler of the slot buttons' event.
    void OnScrollDownDisplay(engine::GameObject* button);
    // Keeps the indicator under its slot while the slot row scrolls.
    void OnScrolling();
    void ClosePanel();
    // Closes an open list without its slide (the slide's end lifts the input block, which a
    // departure's animation holds meanwhile).
    void CloseAtOnce();
    // True, with the list closed and the reason shown, when the convoy is not standing at a
    // station; the caller then changes nothing.
    bool RefuseOffStation();
    // The first model button of that model, or null.
    engine::GameObject* FindWagonButtonPositionByType(Wagon::WagonModels model) const;
    // The slot button being edited, or null.
    const engine::RectTransform* SlotUnderEdit() const;
    bool IsMoving() const { return animationState != AnimationState::NoAtimation; }

    DropDownWagonSelectorBehaviour();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float IndicatorTargetX(engine::GameObject& slot) const;
    void HighlightModelOf(int32_t slot);
    void SetOpenState(bool open);

    MainMenuManager* hub_ = nullptr;
    engine::GameObject* button_ = nullptr;
};

}  // namespace railmoor
