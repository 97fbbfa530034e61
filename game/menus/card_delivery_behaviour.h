#pragma once
// A delivery card of the station detail panel: the cargo a city buys, its price per ton and
// what the train standing there would earn ("9.5 X 130" and " = 1235"), and the DELIVER button
// that empties those wagons and pays for them. Card k shows the city's delivery slot k + 4: the
// passenger order, then the four freight orders. Without a button it previews the next level's
// price rise. A slot not unlocked yet shows the wagon model it will buy and the level that
// opens it.
#include <cstdint>

#include "engine/core/component.h"
#include "game/data/cities.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace railmoor {

class City;
class Delivery;

class CardDeliveryBehaviour : public engine::Component {
  public:
    static constexpr const char* kFirstDeliveryMessage =
        "Congratulations, you've unloaded your first cargo wagon!";
    // Card 0 shows this delivery slot.
    static constexpr int32_t kFirstSlotShown = 4;
    static constexpr int32_t kCards = 5;

    City* city = nullptr;
    engine::Button* button = nullptr;
    engine::Image* iconImage = nullptr;
    // Card number 0 to 4.
    int32_t index = -1;
    // Price per ton shown, or its rise on a preview card.
    float price = 0;

    CardDeliveryBehaviour();

    void OnReciveStatus(int32_t card);
    void ReciveStatus();
    void UpdateInfoText();
    // The deliver button's handler.
    void OnDeliveryCargo();
    void OnUpgradeReciveStatus(int32_t card);

    bool WantsFixedUpdate() const override { return false; }

  private:
    const Delivery* Shown() const;
    // Takes the city set by the panel; the delivery to show, or null with the locked face shown.
    const Delivery* Prepare();
    void ShowLockedSlot() const;

    Cities cityName_ = Cities::New_York;
};

}  // namespace railmoor
