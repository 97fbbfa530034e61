/*
 * Keeps a toggle's state, checkmark and event in step, and lets a group switch the others off when
 * one goes on. Clicks and both public setters end in Set, which stores the new state before
 * consulting the group; the group then calls Set on the other members.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_)
        group_->Unregister(this);
    group_ = group;
    if (!group_)
        return;
    group_->Register(this);
    // A toggle that joins while on takes over, and the others switch off with notification.
    if (is_on_ && IsActiveAndEnabled())
        group_->NotifyToggleOn(this, true);
}

void Toggle::Set(bool on, bool notify) {
    if (is_on_ == on)
        return;
    // Stored before the group is told: the others, switching off in turn, then find one toggle on
    // and are not held on themselves.
    is_on_ = on;
    if (group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that may not be left empty keeps this one on.
        if (is_on_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            is_on_ = true;
            group_->NotifyToggleOn(this, notify);
        }
    }
    ShowCheckmark(toggleTransition == ToggleTransition::None);
    if (notify)
        onValueChanged.Invoke(is_on_);
}

void Toggle::ShowCheckmark(bool instant) {
    if (graphic)
        graphic->CrossFadeAlpha(is_on_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!is_on_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark(true);
}

void Toggle::OnDestroy() {
    if (group_)
        group_->Unregister(this);
    group_ = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, as otherwise the last toggle would switch itself back on.
    allowSwitchOff = true;
    // A copy, because listeners run inside the loop and may change the membership.
    std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles)
        t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::OnDestroy() {
    // Toggles may outlive the group, so their pointers to it are cleared.
    for (Toggle* t : toggles_)
        t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles)
        if (t != on)
            t->Set(false, notify);
}

}  // namespace engine
