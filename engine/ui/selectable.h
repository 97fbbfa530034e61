#pragma once
// Base of the controls (buttons, toggles, sliders): whether it takes input, and how its target
// graphic shows the state: tinted by a colour per state, or with a sprite per state.
// Non-interactable controls (their own flag, or a canvas group above) ignore the pointer but
// still catch it, so what is behind them gets nothing either.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/sprite.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
        Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
        Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        SpritePtr highlightedSprite, pressedSprite, disabledSprite;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic that shows the state; the object's own graphic when left unset.
    Graphic* targetGraphic = nullptr;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointer_inside_; }
    bool isPointerDown() const { return pointer_down_; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes that come from elsewhere (a canvas group's interactable flag).
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  protected:
    void ApplyState(bool instant);

  private:
    bool interactable_ = true;
    bool pointer_inside_ = false;
    bool pointer_down_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shown_valid_ = false;
};

}  // namespace engine
