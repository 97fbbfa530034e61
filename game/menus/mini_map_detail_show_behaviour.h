#pragma once
// The detail panel of one owned station: its level, the station's name, the price of the next
// upgrade and the upgrade button, over the production, delivery and upgrade tabs. It opens and
// closes on the hub's detail event (a city button of the map) and from the station view.
#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace railmoor {

class City;
class ImageMiniMapManager;
class MiniMapMenuManager;

class MiniMapDetailShowBehaviour : public engine::Component {
  public:
    static constexpr const char* kProductionToggle = "ProductionToggle";
    static constexpr const char* kProductionScrollView = "Production Scroll View";

    engine::GameObject* detailPanel = nullptr;
    // Holds the tab toggles and the tabs' scroll views.
    engine::GameObject* statusPanel = nullptr;
    // Three production cards.
    engine::RectTransform* productContent = nullptr;
    // Five delivery cards.
    engine::RectTransform* deliveryContent = nullptr;
    // Eight preview cards: production at children 0, 2, 4, delivery at 1, 3, 5, 6, 7.
    engine::RectTransform* upgradeContent = nullptr;
    engine::Text* cashText = nullptr;
    engine::Text* stationText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* LevelIcon = nullptr;
    // The sprites of the level icons.
    ImageMiniMapManager* images = nullptr;
    engine::Button* upgradeButton = nullptr;
    // The city shown; it lives in the hub's economy holder.
    City* _city = nullptr;

    // Handler of the hub's detail event: toggles the panel, and fills it for the button's city.
    void DetailShow(engine::GameObject* button);
    // Finds the owned city of the button's CityButtonBehaviour and makes it `_city`.
    bool GetCityRef(engine::GameObject* button);
    void ShowUpdateDetail();
    // The production tab in front, the other tabs hidden and scrolled back to their start.
    void ResetPanelStatus();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void RefreshCards();

    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
