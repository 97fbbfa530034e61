/*
 * Handles the confirm event for a wagon model by changing one slot of the selected train.
 * OnConfirm decides whether the change may happen, from the park's stock or by a purchase, and
 * UpdateInventory then moves the counts, redraws the slot's card and has the convoy rebuilt. The
 * slot is the one at the hub's wagonSelectedIndex, and the event is listened to only between
 * OnEnable and OnDisable.
 */
#include "game/menus/wagon_confirm_selector_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/image.h"
#include "game/menus/button_wagon_selected_behaviour.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/image_repository.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {
namespace {

using Model = Wagon::WagonModels;

// Accepts a null picture or one without an Image, so callers need not check the card's layout.
void SetOverrideSprite(engine::Transform* picture, engine::SpritePtr sprite) {
    if (auto* image = picture ? picture->gameObject().GetComponent<engine::Image>() : nullptr)
        image->overrideSprite = std::move(sprite);
}

}  // namespace

void WagonConfirmSelectorBehaviour::Awake() {
    hub_ = GetComponent<MainMenuManager>();
    dropDown_ = GetComponent<DropDownWagonSelectorBehaviour>();
}

void WagonConfirmSelectorBehaviour::OnEnable() {
    if (hub_)
        hub_->WagonConfirmEvent.Add(this,
                                    [this](engine::GameObject* button) { OnConfirm(button); });
}

void WagonConfirmSelectorBehaviour::OnDisable() {
    if (hub_)
        hub_->WagonConfirmEvent.Remove(this);
}

void WagonConfirmSelectorBehaviour::OnConfirm(engine::GameObject* button) {
    auto* model = button ? button->GetComponent<ButtonWagonSelectedBehaviour>() : nullptr;
    // An index of -1 means no slot is chosen and is caught before the cast to an unsigned type.
    // RefuseOffStation comes last, so it is asked only about a click that passed the other tests.
    if (!hub_ || !model || hub_->wagonSelectedIndex == -1 ||
        (dropDown_ && dropDown_->RefuseOffStation()))
        return;
    std::vector<Wagon>& slots = hub_->convoyManager.SelectedTrain().WagonAttachedList;
    const auto index = static_cast<std::size_t>(hub_->wagonSelectedIndex);
    if (index >= slots.size())
        return;
    const Model m = model->wagonModel;
    if (slots[index].model == m) {
        if (dropDown_)
            dropDown_->ClosePanel();
        return;
    }
    // The purchase, the slot change and the cash reach the disk in one flush.
    engine::prefs::Action change;
    const bool inPark = hub_->convoyManager.wagonParking[static_cast<std::size_t>(m)] > 0;
    // The order matters: a purchase is tried only when the park has none of the model and the
    // choice is not Empty. UpdateInventory takes one off the park count either way, so a purchase
    // has to add its wagon there first.
    if (inPark || m == Model::Empty ||
        (hub_->miniMapMenuManager && hub_->miniMapMenuManager->OnMiniMapBuyWithVirtualMoney())) {
        UpdateInventory(m);
    } else {
        if (dropDown_)
            dropDown_->ClosePanel();
        // A refusal for the twenty-wagon limit keeps its own message.
        const bool atLimit = hub_->convoyManager.WagonsOwned(m) >= kMaxWagonsPerModel;
        if (!atLimit && hub_->miniMapMenuManager)
            hub_->miniMapMenuManager->OnNoMoneyMessage(kNoMoneyMessage);
    }
    hub_->SaveConvoyStatus();
}

void WagonConfirmSelectorBehaviour::UpdateInventory(Model m) {
    ConvoyManager& convoys = hub_->convoyManager;
    Train& train = convoys.SelectedTrain();
    const auto index = static_cast<std::size_t>(hub_->wagonSelectedIndex);
    Wagon& slot = train.WagonAttachedList[index];
    // The old wagon is counted back before the slot is overwritten, since slot is a reference into
    // the train's list. Replacing one model with another takes the old one's count from 2 to 3 and
    // the new one's from 1 to 0. Empty has no stock and is skipped on both sides.
    if (slot.model != Model::Empty)
        convoys.wagonParking[static_cast<std::size_t>(slot.model)] += 1;
    slot = Wagon(m, 0);
    // The card is fetched while the panel is still open, before ClosePanel below. Its first child
    // is the wagon picture, and that picture's first child is the icon.
    if (const engine::RectTransform* button = dropDown_ ? dropDown_->SlotUnderEdit() : nullptr) {
        engine::Transform& card = button->transform();
        const auto* pictures = hub_->WagonAttachedPanel()
                                   ? hub_->WagonAttachedPanel()->GetComponent<ImageRepository>()
                                   : nullptr;
        engine::Transform* picture = card.childCount() > 0 ? card.GetChild(0) : nullptr;
        if (pictures && picture) {
            SetOverrideSprite(picture, ImageRepository::Of(pictures->wagonsImagens, m));
            SetOverrideSprite(picture->childCount() > 0 ? picture->GetChild(0) : nullptr,
                              ImageRepository::Of(pictures->icons, m));
        }
    }
    if (m != Model::Empty)
        convoys.wagonParking[static_cast<std::size_t>(m)] -= 1;
    if (hub_->miniMapMenuManager)
        hub_->miniMapMenuManager->OnUpdadeStatusToUI();
    if (dropDown_)
        dropDown_->ClosePanel();
    // Runs last, when the train's list already holds the new wagon.
    if (auto* controller = engine::FindObjectOfType<MenuController>())
        controller->ToInstantiate(train, false);
}

}  // namespace railmoor
