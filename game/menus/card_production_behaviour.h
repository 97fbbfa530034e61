#pragma once
// A production card of the station detail panel: the cargo a city makes, its stock, stock limit
// and hourly rate, and the LOAD button that moves the stock into the matching wagons of the
// train standing at the station. The same card without a button previews what the next level
// adds. A slot the city has not unlocked shows its future cargo and the level that opens it.
#include <cstdint>

#include "engine/core/component.h"
#include "game/data/cities.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace railmoor {

class City;
class Production;

class CardProductionBehaviour : public engine::Component {
  public:
    static constexpr const char* kNoWagonMessage = "A wagon is required for this type of load.";
    static constexpr const char* kFirstLoadMessage =
        "Congratulations, you've loaded your first cargo wagon!";
    static constexpr const char* kIndexError = "Error: Cidade retornou index -1";

    // Set by the detail panel before each refresh.
    City* city = nullptr;
    // The load button; absent on upgrade-preview cards.
    engine::Button* button = nullptr;
    engine::Image* iconImage = nullptr;
    // Production slot shown, 0 to 2.
    int32_t index = -1;
    // What the card shows: stock (whole units), limit and rate, or their increase on a preview.
    int32_t inStock = 0;
    int32_t capacity = 0;
    double rate = 0;

    CardProductionBehaviour();

    void OnReciveStatus(int32_t slot);
    void ReciveStatus();
    void UpdateInfoText();
    // The load button's handler.
    void OnLoadCargo();
    void OnUpgradeReciveStatus(int32_t slot);

    bool WantsFixedUpdate() const override { return false; }

  private:
    // The production shown, looked up again in the owned cities, so a card never keeps a
    // pointer into the economy between presses.
    Production* Shown() const;
    // Takes the city set by the panel; the production to show, or null with the locked face
    // shown.
    Production* Prepare();
    void ShowLockedSlot(int32_t slot) const;

    Cities cityName_ = Cities::New_York;
};

}  // namespace railmoor
