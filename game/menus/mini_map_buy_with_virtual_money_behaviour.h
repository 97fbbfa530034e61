#pragma once
// Buys one wagon of the model highlighted in the open wagon list into the park, with cash.
// Nothing happens unless a model other than Empty is highlighted in a list on screen.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace railmoor {

class MiniMapMenuManager;

class MiniMapBuyWithVirtualMoneyBehaviour : public engine::Component {
  public:
    static constexpr const char* kLimitMessage = "You can't buy any more of this type of wagon";
    static constexpr const char* kNoMoneyMessage = "You do not have enough money";
    static constexpr const char* kFirstWagonMessage =
        "Congratulations, you bought your first cargo wagon!";

    // Shows the next wagon's price after each purchase.
    engine::Text* virtualPriceText = nullptr;
    engine::AudioSource* cashRegister = nullptr;

    // True when a wagon was bought. The purchase is written before the cash.
    bool OnBuyWithVirtualMoney();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
