#pragma once
// The ad bridge between the advertising facade (NuvAds) and the network: banner, interstitial and
// rewarded operations, the menu-scene banner filter, and one listener per ad kind that hears
// (ad state, tag) reports. Before Start every operation does nothing and answers false.
#include <functional>
#include <string>

#include "engine/math/rect.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class NuvAdMediation;
class NuvAdNetwork_Plazad;

using AdDisplayListener = std::function<void(const std::string& adState, const std::string& tag)>;

struct BridgeBannerShowOptions {
    static constexpr const char* TOP = "";
    std::string Position = TOP;
};

class AdBridge {
  public:
    // Makes the mediation (and so the adapter) on `hub` and wires the reports.
    static void Start(engine::GameObject& hub, const std::string& iOS_ID,
                      const std::string& ANDROID_ID);
    // Forgets the network when `mediation` is the one in use (it is going away).
    static void Forget(const NuvAdMediation* mediation);
    static bool awaked();
    static NuvAdNetwork_Plazad* Network();

  private:
    static inline NuvAdMediation* mediation_ = nullptr;
    static inline bool awaked_ = false;
};

class BridgeBannerAd {
  public:
    static inline AdDisplayListener adDisplayListener;
    static void ShowWithOptions(const BridgeBannerShowOptions& options);
    static void Hide();
    static bool GetCurrentBannerDimensions(engine::Rect& rect);
};

class BridgeInterstitialAd {
  public:
    static inline AdDisplayListener adDisplayListener;
    static bool IsAvailable();
    static void Show();
};

class BridgeIncentivizedAd {
  public:
    static inline AdDisplayListener adDisplayListener;
    static bool IsAvailable();
    static void Show();
};

}  // namespace railmoor
