/*
 * Runs the wagon list's open, slide and close as a small state machine shared with the hub. The
 * hub's event delivers a touched slot button; the handler records the open flag, the slot index
 * and an animation state, and Update then moves the panel or the indicator until it arrives.
 * ScroolDownOn on the hub decides which way the panel travels, and animationState which of the two
 * parts moves. Awake has to find the hub before OnEnable can subscribe, since both subscription
 * methods do nothing without it.
 */
#include "game/menus/drop_down_wagon_selector_behaviour.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/animation_block.h"
#include "game/menus/button_selected_behaviour.h"
#include "game/menus/button_wagon_selected_behaviour.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/ui_slide.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

DropDownWagonSelectorBehaviour::DropDownWagonSelectorBehaviour() {
    RegisterMethod(messages::kClosePanel, [this] { ClosePanel(); });
}

void DropDownWagonSelectorBehaviour::Awake() {
    hub_ = GetComponent<MainMenuManager>();
}

void DropDownWagonSelectorBehaviour::OnEnable() {
    if (hub_)
        hub_->WagonScrollDisplayEvent.Add(
            this, [this](engine::GameObject* button) { OnScrollDownDisplay(button); });
}

void DropDownWagonSelectorBehaviour::OnDisable() {
    if (hub_)
        hub_->WagonScrollDisplayEvent.Remove(this);
}

const engine::RectTransform* DropDownWagonSelectorBehaviour::SlotUnderEdit() const {
    return button_ ? &engine::RectTransform::Of(*button_) : nullptr;
}

// The indicator's current x plus the horizontal gap from it to the slot, so the result is a
// position the indicator can be given directly. With the indicator at x 100 and a gap of -40 the
// target is 60.
float DropDownWagonSelectorBehaviour::IndicatorTargetX(engine::GameObject& slot) const {
    return indicator->anchoredPosition().x +
           HorizontalGap(*indicator, engine::RectTransform::Of(slot), *indicator);
}

engine::GameObject* DropDownWagonSelectorBehaviour::FindWagonButtonPositionByType(
    Wagon::WagonModels model) const {
    if (!wagonAttachedContent)
        return nullptr;
    for (auto* button :
         wagonAttachedContent->GetComponentsInChildren<ButtonWagonSelectedBehaviour>(true))
        if (button->wagonModel == model)
            return &button->gameObject();
    return nullptr;
}

// An index outside the attached list, such as an empty slot past the last wagon, highlights the
// Empty model's button if the list has one. Callers check hub_ first.
void DropDownWagonSelectorBehaviour::HighlightModelOf(int32_t slot) {
    const std::vector<Wagon>& wagons = hub_->convoyManager.SelectedTrain().WagonAttachedList;
    const Wagon::WagonModels model = slot >= 0 && slot < static_cast<int32_t>(wagons.size())
                                         ? wagons[static_cast<std::size_t>(slot)].model
                                         : Wagon::WagonModels::Empty;
    if (engine::GameObject* button = FindWagonButtonPositionByType(model))
        hub_->OnWagonSelection(button, ButtonWagonSelectedBehaviour::kSelectionSpeed);
}

// Only records the new state; the panel itself moves in Update, which reads ScroolDownOn for its
// destination. Closing also forgets the slot, with -1 as the hub's mark for no slot. Callers check
// hub_ first.
void DropDownWagonSelectorBehaviour::SetOpenState(bool open) {
    hub_->ScroolDownOn = open;
    animationState = AnimationState::Vertical;
    if (slotRow)
        slotRow->horizontal = !open;
    SetActive(panelToClose, open);
    if (!open) {
        button_ = nullptr;
        hub_->wagonSelectedIndex = -1;
    }
}

void DropDownWagonSelectorBehaviour::OnScrollDownDisplay(engine::GameObject* button) {
    auto* slot = button ? button->GetComponent<ButtonSelectedBehaviour>() : nullptr;
    // RefuseOffStation stands last because it has effects: it closes the list and shows the
    // message, so it runs only for a valid slot and a complete setup.
    if (!hub_ || !slot || !indicator || !selectionPanel || RefuseOffStation())
        return;
    // Held until Update sees the slide arrive and lifts it.
    AnimationBlock::SetBlocked(true);
    SetActive(fadeOverlay, false);
    const float targetX = IndicatorTargetX(*button);
    const float y = indicator->anchoredPosition().y;
    if (!hub_->ScroolDownOn) {
        button_ = button;
        SetOpenState(true);
        selectionPanel->gameObject().SetActive(true);
        hub_->wagonSelectedIndex = slot->wagonIndex;
        HighlightModelOf(slot->wagonIndex);
        // On opening, the indicator jumps to the slot; it slides only between slots of a list that
        // is already open.
        indicator->SetAnchoredPosition({targetX, y});
    } else if (std::fabs(indicator->anchoredPosition().x - targetX) < 0.001f) {
        SetOpenState(false);
        indicator->SetAnchoredPosition({targetX, y});
    } else {
        button_ = button;
        sidePosition = {targetX, y};
        animationState = AnimationState::Horizontal;
        hub_->wagonSelectedIndex = slot->wagonIndex;
        HighlightModelOf(slot->wagonIndex);
        SetActive(panelToClose, true);
    }
}

// The target is worked out again from the slot's present place, so the indicator follows the row;
// with no slot under edit it stays where it is.
void DropDownWagonSelectorBehaviour::OnScrolling() {
    if (button_ && indicator)
        indicator->SetAnchoredPosition(
            {IndicatorTargetX(*button_), indicator->anchoredPosition().y});
}

void DropDownWagonSelectorBehaviour::ClosePanel() {
    if (!hub_)
        return;
    AnimationBlock::SetBlocked(false);
    SetActive(fadeOverlay, false);
    SetOpenState(false);
}

void DropDownWagonSelectorBehaviour::CloseAtOnce() {
    if (!hub_ || !hub_->ScroolDownOn)
        return;
    SetOpenState(false);
    // Has to follow SetOpenState, which sets Vertical; otherwise Update would still play the
    // closing slide.
    animationState = AnimationState::NoAtimation;
    if (selectionPanel) {
        selectionPanel->SetAnchoredPosition(hidingPosition);
        selectionPanel->gameObject().SetActive(false);
    }
}

bool DropDownWagonSelectorBehaviour::RefuseOffStation() {
    if (!hub_ || hub_->isInStation)
        return false;
    CloseAtOnce();
    if (hub_->miniMapMenuManager)
        hub_->miniMapMenuManager->OnNoMoneyMessage(kOnlyAtStationMessage);
    return true;
}

void DropDownWagonSelectorBehaviour::Update() {
    if (animationState == AnimationState::NoAtimation || !indicator || !selectionPanel || !hub_)
        return;
    const float dt = engine::Time::deltaTime();
    // A horizontal move takes the indicator to sidePosition; any other running state moves the
    // panel to its open or closed place.
    const bool arrived =
        animationState == AnimationState::Horizontal
            ? SlideToward(*indicator, sidePosition, kSlideSpeed, dt)
            : SlideToward(*selectionPanel, hub_->ScroolDownOn ? showingPosition : hidingPosition,
                          kOpenSpeed, dt);
    if (!arrived)
        return;
    // The panel is switched off only after its closing slide has ended, so it stays visible on the
    // way down.
    if (!hub_->ScroolDownOn)
        selectionPanel->gameObject().SetActive(false);
    SetActive(fadeOverlay, true);
    animationState = AnimationState::NoAtimation;
    AnimationBlock::SetBlocked(false);
}

}  // namespace railmoor
