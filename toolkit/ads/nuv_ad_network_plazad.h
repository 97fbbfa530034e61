#pragma once
// The ad network adapter: drives the ad SDK (the local house network unless a test gives another),
// tracks readiness, measures the banner and turns the SDK's callbacks into the base's events.
#include <string>

#include "toolkit/ads/ad_sdk.h"
#include "toolkit/ads/nuv_ad_network.h"

namespace railmoor {

class NuvAdNetwork_Plazad : public NuvAdNetwork, public AdSdkListener {
  public:
    static constexpr float kBannerRetrySeconds = 30;

    bool bannerIsVisible = false;
    // The SDK; the house network on the same object when not set before the network starts.
    AdSdk* sdk = nullptr;

    NuvAdNetwork_Plazad();
    void OnDestroy() override;

    void StartNetwork(BannerScreenPosition position, float delay) override;
    void Show(AdType adType, bool show) override;
    float GetBannerHeight() const override;

    void Initialize();
    void LoadBanner();
    void NetworkBannerLoaded();
    void NetworkBannerFailed(const std::string& error);
    void BannerShow();

    void OnPlazadReady(const std::string& placementId) override;
    void OnPlazadDidError(const std::string& message) override;
    void OnPlazadDidStart(const std::string& placementId) override;
    void OnPlazadDidFinish(const std::string& placementId, AdShowResult result) override;

  private:
    void ShowBanner(bool show);
    AdSdk* Sdk();
};

}  // namespace railmoor
