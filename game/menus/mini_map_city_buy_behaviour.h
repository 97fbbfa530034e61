#pragma once
// The purchase offer of a station the player does not own: its price, its name and the cargo it
// will make and buy. It opens and closes on the hub's buy-city event.
#include "engine/core/component.h"
#include "game/data/cities.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace railmoor {

class ImageMiniMapManager;
class MiniMapMenuManager;

class MiniMapCityBuyBehaviour : public engine::Component {
  public:
    static constexpr int kProductionIcons = 3;
    static constexpr int kDeliveryIcons = 5;

    // The offer; carries the CityRef of the city offered.
    engine::GameObject* buyMenu = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* nameText = nullptr;
    // Rows of icon images: what the city makes (at most 3) and what it buys (at most 5).
    engine::GameObject* productionIcons = nullptr;
    engine::GameObject* deliveryIcons = nullptr;
    ImageMiniMapManager* images = nullptr;

    // Fills the offer for `city` and opens it, or closes it when it is open. Cities that do not
    // exist are ignored.
    void BuyCityMenu(Cities city);
    bool IsOpen() const;
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void ShowIcons(Cities city);
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
