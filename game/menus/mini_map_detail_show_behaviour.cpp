/*
 * Shows one owned station, chosen by the map button that the hub's detail event carries.
 * DetailShow toggles the panel and, on opening, resolves the city, fills texts and cards, and then
 * brings the production tab to the front. `_city` is the shared state: ShowUpdateDetail and the
 * cards work from it, so it must be set before a refresh has any effect. ShowUpdateDetail can be
 * called again on its own, as the tab buttons do, without changing the city or the tab.
 */
#include "game/menus/mini_map_detail_show_behaviour.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/economy/city.h"
#include "game/menus/card_delivery_behaviour.h"
#include "game/menus/card_production_behaviour.h"
#include "game/menus/mini_map_city_button_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {
namespace {

// The card component on child `i` of `content`, or null.
template <typename Card>
Card* CardAt(engine::RectTransform* content, int i) {
    // Null also covers a child without this kind of card, so callers can skip a slot with a single
    // test.
    if (!content || i >= content->transform().childCount())
        return nullptr;
    return content->transform().GetChild(i)->gameObject().GetComponent<Card>();
}

// Only the horizontal offset is reset; the vertical one is kept.
void ScrollBackToStart(engine::RectTransform* content) {
    if (content)
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
}

}  // namespace

void MiniMapDetailShowBehaviour::Awake() {
    hub_ = GetComponent<MiniMapMenuManager>();
}

void MiniMapDetailShowBehaviour::OnEnable() {
    if (hub_)
        hub_->MiniMapDetailShowEvent.Add(
            this, [this](engine::GameObject* button) { DetailShow(button); });
}

void MiniMapDetailShowBehaviour::OnDisable() {
    if (hub_)
        hub_->MiniMapDetailShowEvent.Remove(this);
}

void MiniMapDetailShowBehaviour::DetailShow(engine::GameObject* button) {
    // Saved on closing as well as on opening, and even when no panel is set.
    if (hub_ && hub_->trainManager)
        hub_->trainManager->SaveState();
    if (!detailPanel)
        return;
    detailPanel->SetActive(!detailPanel->activeSelf());
    // The order of the tests matters: on closing, GetCityRef is not called and `_city` keeps the
    // last city shown.
    if (detailPanel->activeSelf() && GetCityRef(button)) {
        ShowUpdateDetail();
        ResetPanelStatus();
    }
}

// On failure `_city` is left as it was. A city the player does not own counts as a failure, since
// FindCity returns null for it.
bool MiniMapDetailShowBehaviour::GetCityRef(engine::GameObject* button) {
    auto* cityButton = button ? button->GetComponent<CityButtonBehaviour>() : nullptr;
    MiniMapTrainManager* economy = hub_ ? hub_->trainManager.get() : nullptr;
    if (!cityButton || !economy)
        return false;
    City* owned = economy->FindCity(cityButton->city);
    if (!owned)
        return false;
    _city = owned;
    return true;
}

void MiniMapDetailShowBehaviour::ShowUpdateDetail() {
    if (!_city)
        return;
    // Decides between the two looks of the panel: below the top level it shows a number and a
    // price, at the top a special icon and neither of them.
    const bool belowTop = _city->Level < kMaxCityLevel;
    if (LevelIcon && images)
        LevelIcon->sprite =
            images->Icon(belowTop ? ImageMiniMapManager::StationIcons::ActiveIcon
                                  : ImageMiniMapManager::StationIcons::IconMaxLevel);
    if (levelText) {
        levelText->gameObject().SetActive(belowTop);
        // Levels count from 0 but are shown from 1, so a Level of 0 reads "1".
        if (belowTop)
            levelText->text = std::to_string(_city->Level + 1);
    }
    if (hub_)
        hub_->OnUpdadeStatus();
    if (stationText)
        stationText->text = "THE " + Label(_city->CityName()) + " STATION";
    RefreshCards();
    if (cashText) {
        const auto column = static_cast<size_t>(_city->CityName());
        // The row is the level to be reached: at Level 0 the price comes from row 1. The top level
        // has no next row to read, so a blank is shown instead.
        cashText->text =
            belowTop ? std::to_string(MiniMapTrainManager::levelUpgradeStation[static_cast<size_t>(
                           _city->Level + 1)][column])
                     : " ";
    }
    if (upgradeButton)
        upgradeButton->SetInteractable(_city->Level != kMaxCityLevel);
}

// Each card gets its city before its status call. The first two loops fill the current cards, the
// last two the upgrade previews.
void MiniMapDetailShowBehaviour::RefreshCards() {
    for (int i = 0; i < kProductionSlots; ++i)
        if (auto* card = CardAt<CardProductionBehaviour>(productContent, i)) {
            card->city = _city;
            card->OnReciveStatus(i);
        }
    for (int i = 0; i < CardDeliveryBehaviour::kCards; ++i)
        if (auto* card = CardAt<CardDeliveryBehaviour>(deliveryContent, i)) {
            card->city = _city;
            card->OnReciveStatus(i);
        }
    // Both kinds of preview share one row of children, so these tables turn a card number into a
    // child index. Delivery card 2, for example, sits at child 5.
    constexpr std::array<int, kProductionSlots> kProductionPreviews{0, 2, 4};
    constexpr std::array<int, CardDeliveryBehaviour::kCards> kDeliveryPreviews{1, 3, 5, 6, 7};
    for (int i = 0; i < kProductionSlots; ++i)
        if (auto* card = CardAt<CardProductionBehaviour>(
                upgradeContent, kProductionPreviews[static_cast<size_t>(i)])) {
            card->city = _city;
            card->OnUpgradeReciveStatus(i);
        }
    for (int i = 0; i < CardDeliveryBehaviour::kCards; ++i)
        if (auto* card = CardAt<CardDeliveryBehaviour>(upgradeContent,
                                                       kDeliveryPreviews[static_cast<size_t>(i)])) {
            card->city = _city;
            // The card is told its number within its own kind, not its child index.
            card->OnUpgradeReciveStatus(i);
        }
}

void MiniMapDetailShowBehaviour::ResetPanelStatus() {
    if (!statusPanel)
        return;
    // Hidden views are included, and so is the production view, which is why it is turned on again
    // only at the end.
    for (engine::ScrollRect* view : statusPanel->GetComponentsInChildren<engine::ScrollRect>(true))
        view->gameObject().SetActive(false);
    // All toggles go off first; production is switched on afterwards, or this loop would clear it
    // too.
    for (engine::Toggle* toggle : statusPanel->GetComponentsInChildren<engine::Toggle>(true))
        toggle->SetIsOn(false);
    ScrollBackToStart(deliveryContent);
    ScrollBackToStart(upgradeContent);
    engine::Transform& panel = statusPanel->transform();
    if (engine::Transform* production = panel.Find(kProductionToggle))
        if (auto* toggle = production->gameObject().GetComponent<engine::Toggle>())
            toggle->SetIsOn(true);
    if (engine::Transform* view = panel.Find(kProductionScrollView))
        view->gameObject().SetActive(true);
}

}  // namespace railmoor
