/*
 * Marks the touched wagon model, slides the model list until that model lines up with the slot
 * being edited, then shows its price. A selection event from the menu hub enters through
 * OnSelection, which sets the target and starts the slide; Update moves the list frame by frame
 * and calls ShowPrice once on arrival. The highlighted button links the steps, since the price is
 * read from it only when the slide ends.
 */
#include "game/menus/wagon_selector_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/button_wagon_selected_behaviour.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/ui_slide.h"

namespace railmoor {

void WagonSelectorBehaviour::Awake() {
    hub_ = GetComponent<MainMenuManager>();
    dropDown_ = GetComponent<DropDownWagonSelectorBehaviour>();
}

void WagonSelectorBehaviour::OnEnable() {
    if (hub_)
        hub_->WagonSelectionEvent.Add(
            this, [this](engine::GameObject* button, float speed) { OnSelection(button, speed); });
}

void WagonSelectorBehaviour::OnDisable() {
    if (hub_)
        hub_->WagonSelectionEvent.Remove(this);
}

Wagon::WagonModels WagonSelectorBehaviour::HighlightedModel() const {
    auto* button =
        highlighted_ ? highlighted_->GetComponent<ButtonWagonSelectedBehaviour>() : nullptr;
    return button ? button->wagonModel : Wagon::WagonModels::Empty;
}

void WagonSelectorBehaviour::OnSelection(engine::GameObject* button, float speed) {
    animSpeed = speed;
    if (!hub_ || hub_->wagonSelectedIndex == -1 || !button || !modelList)
        return;
    for (auto* model :
         modelList->gameObject().GetComponentsInChildren<ButtonWagonSelectedBehaviour>(true)) {
        model->selected = &model->gameObject() == button;
        if (engine::Transform* mark = model->transform().Find(kSelectMark))
            mark->gameObject().SetActive(model->selected);
    }
    highlighted_ = button;
    // With no slot under edit the highlight still changes, but no slide starts and so no price
    // refresh follows from here.
    const engine::RectTransform* slot = dropDown_ ? dropDown_->SlotUnderEdit() : nullptr;
    if (!slot)
        return;
    // The gap is added to where the list stands now, even in mid-slide: at x = -200 with a gap of
    // 50 the target is x = -150. The height is kept.
    const float gap = HorizontalGap(engine::RectTransform::Of(*button), *slot, *modelList);
    sidePosition = {modelList->anchoredPosition().x + gap, modelList->anchoredPosition().y};
    animState = 1;
}

void WagonSelectorBehaviour::Update() {
    if (animState != 1 || !modelList)
        return;
    // The state is cleared on arrival so that the price is filled in once per slide, not every
    // frame.
    if (SlideToward(*modelList, sidePosition, animSpeed, engine::Time::deltaTime())) {
        animState = 0;
        ShowPrice();
    }
}

std::string WagonSelectorBehaviour::PriceText(Wagon::WagonModels model) const {
    if (!hub_ || model == Wagon::WagonModels::Empty)
        return "";
    // An empty result means there is no next wagon to price, and the maximum text takes its place.
    const std::optional<int32_t> price =
        hub_->convoyManager.NextWagonPrice(model, MiniMapTrainManager::WagonPrice);
    return price ? std::to_string(*price) : kMaxText;
}

void WagonSelectorBehaviour::ShowPrice() {
    const Wagon::WagonModels model = HighlightedModel();
    const bool empty = model == Wagon::WagonModels::Empty;
    if (buyButton)
        buyButton->SetActive(!empty);
    if (pricePanel)
        pricePanel->SetActive(!empty);
    if (priceText)
        priceText->text = PriceText(model);
}

void WagonSelectorBehaviour::SwapButton() {
    if (auto* button =
            highlighted_ ? highlighted_->GetComponent<ButtonWagonSelectedBehaviour>() : nullptr)
        button->OnSwap();
}

}  // namespace railmoor
