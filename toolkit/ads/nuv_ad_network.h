#pragma once
// The ad network adapter's base: which ad kinds are ready, where the banner goes, the placements,
// and four events the mediation relays. The one adapter is NuvAdNetwork_Plazad.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace railmoor {

class NuvAdNetwork : public engine::Component {
  public:
    enum class AdType : int32_t { BANNER = 0, INTERSTITIAL = 1, REWARDED = 2, NONE = 3 };
    enum class BannerScreenPosition : int32_t {
        TOP_LEFT = 0,
        TOP_CENTER = 1,
        TOP_RIGHT = 2,
        BOTTOM_LEFT = 3,
        BOTTOM_CENTER = 4,
        BOTTOM_RIGHT = 5,
        CENTER = 6,
    };
    struct AdNetworkConfigType {
        std::string APP_ID;
        std::string BANNER_ID = "banner";
        // Interstitials and rewarded videos share one placement.
        std::string INTERSTITIAL_ID = "rewardedVideo";
        std::string REWARDED_ID = "rewardedVideo";
    };

    engine::Event<> OnRewardedCompleted{"OnRewardedCompleted"};
    engine::Event<> OnInterstitialCompleted{"OnInterstitialCompleted"};
    engine::Event<> OnBannerLoaded{"OnBannerLoaded"};
    engine::Event<> OnBannerError{"OnBannerError"};

    BannerScreenPosition bannerPosition = BannerScreenPosition::TOP_CENTER;
    std::array<bool, 4> adTypeIsReady{};
    bool readyFlagsAllocated = false;
    AdNetworkConfigType networkConfig;

    virtual void StartNetwork(BannerScreenPosition position, float delay);
    virtual bool AdAvailable(AdType adType) const;
    virtual void Show(AdType adType, bool show);
    virtual float GetBannerHeight() const;

  protected:
    // Each raises its event when someone listens.
    void RewardedCompleted();
    void InterstitialCompleted();
    void BannerLoaded();
    void BannerError();
};

// The active scene's name, lower-cased, contains "menu": no network banner there.
bool BannerSceneFilterApplies();

}  // namespace railmoor
