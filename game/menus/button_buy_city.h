#pragma once
// The buttons of the purchase offer: buy the station offered, or close the offer.
#include "engine/core/component.h"
#include "game/data/cities.h"

namespace railmoor {

class MiniMapMenuManager;

class ButtonBuyCity : public engine::Component {
  public:
    static constexpr const char* kNoMoneyMessage = "You do not have enough money to buy this city";
    static constexpr const char* kFirstStationMessage =
        "Congratulations, you bought your first station!";

    // The city last bought through this button.
    Cities city = Cities::New_York;

    // Buys the offered station when the cash is enough, then closes the offer in every case.
    // The purchase is written before the cash, and the cash change is the one flush to disk.
    void OnBuy();
    // Closes the offer, and the station view it was opened from.
    void OnExit();
    void OnNoMoneyExit();

    ButtonBuyCity();
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    Cities Offered() const;
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
