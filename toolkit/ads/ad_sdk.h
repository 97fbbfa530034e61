#pragma once
// What the game's ad adapter asks of an ad network: the operations of a typical mobile ad SDK
// (initialise, banner load/show/hide, show a full-screen placement) and the callbacks it sends
// back. The game ships one network behind it, the local house network (house_ad_network.h).
#include <functional>
#include <string>

namespace railmoor {

// How a full-screen placement ended, as ad SDKs report it.
enum class AdShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

const char* ToString(AdShowResult result);

class AdSdkListener {
  public:
    virtual ~AdSdkListener() = default;
    virtual void OnPlazadReady(const std::string& placementId) = 0;
    virtual void OnPlazadDidError(const std::string& message) = 0;
    virtual void OnPlazadDidStart(const std::string& placementId) = 0;
    virtual void OnPlazadDidFinish(const std::string& placementId, AdShowResult result) = 0;
};

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void AddListener(AdSdkListener* listener) = 0;
    virtual void RemoveListener(AdSdkListener* listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Positions as the adapter's BannerScreenPosition values.
    virtual void BannerSetPosition(int position) = 0;
    // Exactly one of the two callbacks follows.
    virtual void BannerLoad(const std::string& placementId, std::function<void()> loaded,
                            std::function<void(const std::string& error)> failed) = 0;
    // `shown` follows once the banner is on screen.
    virtual void BannerShow(const std::string& placementId, std::function<void()> shown) = 0;
    virtual void BannerHide(bool destroy) = 0;
    // Plays a full-screen placement; the listener's finish callback reports how it ended.
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace railmoor
