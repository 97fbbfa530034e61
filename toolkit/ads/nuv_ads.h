#pragma once
// The advertising facade on the toolkit hub: the banner at the top centre (the network's, or the
// game's own backfill banner when the network has none), full-screen ads after some departures,
// rewarded videos that earn fuel or cash through the wallet, and the canvas fitting that keeps the
// HUD clear of the banner. It reaches the network only through the ad bridge.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/math/rect.h"
#include "toolkit/ads/ad_bridge.h"
#include "toolkit/nuv_billing.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace railmoor {

class NuvAds : public engine::Component {
  public:
    // The backfill banner's height in screen pixels, as the network's phone banner.
    static constexpr float kBackFillHeight = 64;
    // The app's own full-screen panel closes itself after this many real seconds.
    static constexpr float kOwnPanelSeconds = 5;
    static constexpr const char* kNoneAvailable = "[NuvAds] ShowFullAd: none_available";

    engine::Event<NuvInAppsCurrencyName, float> onRewardedCompleted{"onRewardedCompleted"};
    engine::Event<> onBannerShow{"onBannerShow"};
    // Every full-screen request and whether anything went up, for whoever keeps count.
    engine::Event<NuvInAppsCurrencyName, float, bool> onFullAdRequested{"onFullAdRequested"};

    engine::RectTransform* bannerBackground = nullptr;
    engine::GameObject* backFillCorvane = nullptr;
    engine::GameObject* bannerCanvas = nullptr;
    engine::GameObject* interstitialCanvas = nullptr;
    bool backFillBanner = false;
    bool networkBanner = false;
    float bannerCanvasScale = 1;
    bool shouldShowFullAd = false;
    NuvInAppsCurrencyName currencyNameDisplayed = NuvInAppsCurrencyName::EMPTY;
    float currencyAmountDisplayed = 0;
    float bannerTimeOut = 3;
    float countTimeout = 0;
    engine::Rect newRectBanner;
    float dt = 0;
    float oldBannerHeight = -1;

    void AwakeCustom();
    void ShowBanner();
    void HideBanner();
    // True when a film or the app's own full-screen panel went up. A rewarded request with no
    // film ready shows nothing and answers false, so no reward is promised.
    bool ShowFullAd(NuvInAppsCurrencyName currencyName, float currencyAmount);
    void CheckBannerDisplayed(engine::Canvas& canvas, engine::RectTransform* contentRoot = nullptr);
    void OpenBackFillBanner();
    void FullAdCompleted();
    void CloseOwnPanel();

    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    bool RequestFullAd(NuvInAppsCurrencyName currencyName, float currencyAmount);
    void UpdateBannerCanvas();
    void RaiseBannerShow();
    void OnBannerReport(const std::string& state);
    void OnFullAdReport(const std::string& kind, const std::string& state, const std::string& tag);
    void StartBannerSizeCheck();
    engine::Routine CheckBannerSize();
    engine::Routine CloseOwnPanelLater();

    BridgeBannerShowOptions options_;
    engine::RoutineHandle size_check_{};
    engine::RoutineHandle own_panel_timer_{};
};

}  // namespace railmoor
