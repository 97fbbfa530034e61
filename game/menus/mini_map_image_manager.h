#pragma once
// The minimap's icon set: station markers, level icons and one icon per cargo type.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/data/cities.h"
#include "game/data/wagon.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class City;

class ImageMiniMapManager : public engine::Component {
  public:
    // Indexes of `images`; the cargo icons follow IconPeople in Wagon::CargoType order.
    enum class StationIcons : int32_t {
        ActiveStation = 0,
        DeactiveStation = 1,
        ActiveIcon = 2,
        DeactiveIcon = 3,
        IconPeople = 4,
        IconCoal = 5,
        IconWood_Logs = 6,
        IconCorn = 7,
        IconFruit = 8,
        IconProducts = 9,
        IconFuel = 10,
        IconLivestock = 11,
        IconElectronics = 12,
        IconMonetary = 13,
        IconGold = 14,
        IconMaxLevel = 15,
    };

    std::vector<engine::SpritePtr> images;
    // The map's city buttons (each with a CityButtonBehaviour): child 0 the station image,
    // child 1 the level badge with its text, children 2 to 4 the production gauges.
    std::vector<engine::GameObject*> _cityButtons;
    // The production gauges show (the closest zoom).
    bool showDetail = false;

    // The sprite at that index, or null when the set has none there.
    engine::SpritePtr Icon(StationIcons icon) const;
    // The icon of a cargo type; null for Empty.
    engine::SpritePtr CargoIcon(Wagon::CargoType cargo) const;

    // Redraws every city button from the owned cities.
    void ShowMiniMapDetails();
    // `level` is the text of Level + 1; "11" shows the top level's icon without text.
    void ActiveStation(engine::GameObject& button, const std::string& level);
    void DeactiveStation(engine::GameObject& button);
    // Position of the city among the owned ones, or -1.
    int32_t isContainsCity(Cities city) const;

    void Start() override;
    void OnEnable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void ShowProductions(engine::GameObject& button, const City& city);
    // The economy holder's list; taken when the component starts, or on first need.
    std::vector<City>* OwnedCities();
    std::vector<City>* _cities = nullptr;
};

}  // namespace railmoor
