/*
 * Fills and toggles the purchase offer whenever the hub's buy-city event names a city. Price,
 * production and delivery come from the economy's static tables, which are indexed by row and then
 * by city. The handler is attached only while the component is enabled.
 */
#include "game/menus/mini_map_city_buy_behaviour.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/city_ref.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {
namespace {

// A row with fewer children than icons is filled as far as it goes.
void SetIcon(engine::GameObject* row, int i, const ImageMiniMapManager* images,
             Wagon::CargoType cargo) {
    if (!row || i >= row->transform().childCount())
        return;
    engine::GameObject& child = row->transform().GetChild(i)->gameObject();
    if (auto* image = child.GetComponent<engine::Image>(); image && images)
        image->sprite = images->CargoIcon(cargo);
}

}  // namespace

void MiniMapCityBuyBehaviour::Awake() {
    hub_ = GetComponent<MiniMapMenuManager>();
}

void MiniMapCityBuyBehaviour::OnEnable() {
    if (hub_)
        hub_->MiniMapBuyCityEvent.Add(this, [this](Cities city) { BuyCityMenu(city); });
}

void MiniMapCityBuyBehaviour::OnDisable() {
    if (hub_)
        hub_->MiniMapBuyCityEvent.Remove(this);
}

bool MiniMapCityBuyBehaviour::IsOpen() const {
    return buyMenu && buyMenu->activeSelf();
}

void MiniMapCityBuyBehaviour::Close() {
    if (buyMenu)
        buyMenu->SetActive(false);
}

void MiniMapCityBuyBehaviour::BuyCityMenu(Cities city) {
    // The city becomes a table column below, so an undefined value must stop here.
    if (!IsDefined(city) || !buyMenu)
        return;
    const auto column = static_cast<std::size_t>(city);
    // Row 0 holds the price of the station itself; the detail panel reads the later rows for
    // upgrades.
    if (priceText)
        priceText->text = std::to_string(MiniMapTrainManager::levelUpgradeStation[0][column]);
    if (nameText)
        nameText->text = Label(city) + " STATION";
    // Leaves the offered city on the menu object, where other components can read it.
    if (auto* ref = buyMenu->GetComponent<CityRef>())
        ref->city = city;
    buyMenu->SetActive(!buyMenu->activeSelf());
    if (hub_ && hub_->trainManager)
        hub_->trainManager->SaveState();
    ShowIcons(city);
}

void MiniMapCityBuyBehaviour::ShowIcons(Cities city) {
    const auto column = static_cast<std::size_t>(city);
    for (int i = 0; i < kProductionIcons; ++i)
        SetIcon(
            productionIcons, i, images,
            MiniMapTrainManager::LevelProductionMerchandise[static_cast<std::size_t>(i)][column]);
    // The delivery table stores wagon models, unlike the production table, so each entry is
    // converted to its cargo before the icon lookup.
    for (int i = 0; i < kDeliveryIcons; ++i)
        SetIcon(deliveryIcons, i, images,
                Wagon::WagonToCargo(
                    MiniMapTrainManager::LevelDeliveryMerchandise[static_cast<std::size_t>(i)]
                                                                 [column]));
}

}  // namespace railmoor
