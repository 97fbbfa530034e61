#pragma once
// The rewarded-video buttons: the fuel panel's (+1 fuel) and the cash offer's (+500 cash). A
// finished film pays through the advertising facade; this refreshes the fuel lamps or the cash
// figure, rings the till and closes the panel. With no film to watch it says so.
#include "engine/core/component.h"
#include "toolkit/nuv_billing.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace railmoor {

class ButtonFuel;

class NuvInAppsManager : public engine::Component {
  public:
    static constexpr float kFuelReward = 1;
    static constexpr float kCashReward = 500;
    static constexpr const char* kNoVideoMessage = "No video available right now";

    bool rewardFuel = false;
    bool rewardCash = false;
    ButtonFuel* buttonFuel = nullptr;
    engine::Text* MoneyInfoText = nullptr;
    engine::GameObject* panelCash = nullptr;

    NuvInAppsManager();
    void OnEnable() override;
    void OnDisable() override;
    void ShowRewardedFuel();
    void ShowRewardedCash();
    void RewardedCompleted(NuvInAppsCurrencyName currency, float value);
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Request(NuvInAppsCurrencyName currency, float amount);
};

}  // namespace railmoor
