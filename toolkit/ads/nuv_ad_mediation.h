#pragma once
// Owns the ad network adapter and relays its four events; made at run time on the hub's object.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "toolkit/ads/nuv_ad_network.h"

namespace railmoor {

class NuvAdNetwork_Plazad;

class NuvAdMediation : public engine::Component {
  public:
    static constexpr float kNetworkStartDelay = 5;

    NuvAdNetwork_Plazad* network = nullptr;
    NuvAdNetwork::BannerScreenPosition bannerPosition =
        NuvAdNetwork::BannerScreenPosition::TOP_CENTER;
    engine::Event<> OnRewardedCompleted{"OnRewardedCompleted"};
    engine::Event<> OnInterstitialCompleted{"OnInterstitialCompleted"};
    engine::Event<> OnBannerLoaded{"OnBannerLoaded"};
    engine::Event<> OnBannerError{"OnBannerError"};
    bool awaked = false;

    void Awake() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
