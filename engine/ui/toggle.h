#pragma once
// An on/off switch: a click flips isOn, shows or hides its checkmark graphic and raises
// onValueChanged. In a group, switching one on switches the others off.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None, Fade };

    // Shown while on.
    Graphic* graphic = nullptr;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return is_on_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark(bool instant);

    bool is_on_ = true;
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
  public:
    // When false one toggle of the group stays on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* on, bool notify);

    std::vector<Toggle*> toggles_;
};

}  // namespace engine
