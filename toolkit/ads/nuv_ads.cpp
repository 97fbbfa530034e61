/*
 * Decides what the banner area shows and runs full-screen ads, with backFillBanner and
 * networkBanner as the shared banner state. AwakeCustom installs the bridge listeners; after that
 * OnBannerReport flips the flags and OnFullAdReport ends an ad. A full-screen request hides the
 * banner, puts up a film or the app's own panel, and returns through FullAdCompleted or
 * CloseOwnPanel, which bring the banner back. Each layout change is announced by onBannerShow,
 * which NuvCanvasResizer answers by calling CheckBannerDisplayed.
 */
#include "toolkit/ads/nuv_ads.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/ads/ad_bridge.h"
#include "toolkit/ads/house_ad_network.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_build_config.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/social/nuv_social.h"
#include "toolkit/url_pages.h"

namespace railmoor {

void NuvAds::AwakeCustom() {
    AdBridge::Start(gameObject(), "", std::string(NuvBuildConfig::ANDROID_AD_GAME_ID));
    BridgeBannerAd::adDisplayListener = [this](const std::string& state, const std::string&) {
        OnBannerReport(state);
    };
    BridgeInterstitialAd::adDisplayListener = [this](const std::string& state,
                                                     const std::string& tag) {
        OnFullAdReport("interstitialListener", state, tag);
    };
    BridgeIncentivizedAd::adDisplayListener = [this](const std::string& state,
                                                     const std::string& tag) {
        OnFullAdReport("rewardedListener", state, tag);
    };
    options_.Position = BridgeBannerShowOptions::TOP;
    // The backfill banner fills the space from the start, until the network reports one of its
    // own.
    backFillBanner = true;
    UpdateBannerCanvas();
}

void NuvAds::OnDestroy() {
    // The bridge's listeners would call into this component once it is gone.
    BridgeBannerAd::adDisplayListener = nullptr;
    BridgeInterstitialAd::adDisplayListener = nullptr;
    BridgeIncentivizedAd::adDisplayListener = nullptr;
}

// The backfill object is active only without a network banner, while the surrounding canvas is
// active for either kind. Call this after changing either flag.
void NuvAds::UpdateBannerCanvas() {
    if (backFillCorvane)
        backFillCorvane->SetActive(!networkBanner && backFillBanner);
    if (bannerCanvas)
        bannerCanvas->SetActive(networkBanner || backFillBanner);
}

// Also raised on hide and on error, so listeners should read it as "the banner area changed" and
// not as "a banner is up".
void NuvAds::RaiseBannerShow() {
    if (onBannerShow.HasSubscribers())
        onBannerShow.Raise();
}

// After HideBanner both flags are false, so the backfill banner returns first and stays until the
// network's banner is reported or measured.
void NuvAds::ShowBanner() {
    if (!networkBanner)
        backFillBanner = true;
    BridgeBannerAd::ShowWithOptions(options_);
    UpdateBannerCanvas();
    RaiseBannerShow();
}

void NuvAds::HideBanner() {
    backFillBanner = false;
    networkBanner = false;
    BridgeBannerAd::Hide();
    UpdateBannerCanvas();
    RaiseBannerShow();
}

void NuvAds::OnBannerReport(const std::string& state) {
    if (state == "loaded") {
        backFillBanner = false;
        networkBanner = true;
        UpdateBannerCanvas();
        // No onBannerShow here: CheckBannerSize raises it once it has a height or has timed out.
        StartBannerSizeCheck();
    } else if (state == "error") {
        backFillBanner = true;
        networkBanner = false;
        UpdateBannerCanvas();
        RaiseBannerShow();
    }
}

void NuvAds::OnFullAdReport(const std::string& kind, const std::string& state,
                            const std::string& tag) {
    engine::log::Info("[NuvAds] " + kind + " adState: " + state + " adTag: " + tag);
    if (state == "hide" || state == "incentivized_result_complete")
        FullAdCompleted();
    else if (state == "audio_starting")
        engine::AudioListener::SetPause(true);
    else if (state == "audio_finished")
        engine::AudioListener::SetPause(false);
}

void NuvAds::StartBannerSizeCheck() {
    // A second "loaded" replaces the running check.
    if (size_check_)
        StopCoroutine(size_check_);
    size_check_ = StartCoroutine(CheckBannerSize());
}

engine::Routine NuvAds::CheckBannerSize() {
    countTimeout = 0;
    BridgeBannerAd::GetCurrentBannerDimensions(newRectBanner);
    // A height of 0 or one equal to the last result may not be the new banner's yet, so it is
    // polled. oldBannerHeight starts at -1, so a first reading of 64 skips the loop.
    if (newRectBanner.height == 0 || newRectBanner.height == oldBannerHeight) {
        while (true) {
            // Each wait lasts five frames' worth of real time. At 0.02 s a frame that is 0.1 s, so
            // with bannerTimeOut at 3 polling gives up after about 30 passes.
            dt = engine::Time::unscaledDeltaTime() * 5;
            BridgeBannerAd::GetCurrentBannerDimensions(newRectBanner);
            countTimeout += dt;
            co_await engine::WaitForSecondsRealtime{dt};
            if (countTimeout > bannerTimeOut || newRectBanner.height > 0)
                break;
        }
    }
    oldBannerHeight = newRectBanner.height;
    if (bannerBackground)
        bannerBackground->SetOffsetMax({0, newRectBanner.height / bannerCanvasScale});
    RaiseBannerShow();
    UpdateBannerCanvas();
    // Waiting a frame keeps the zero below from being overwritten when StartBannerSizeCheck stores
    // the handle of a routine that had no need to poll.
    co_await engine::NextFrame{};
    size_check_ = 0;
}

// Fits one canvas under the banner, using its first child when no content root is given. It also
// corrects the flags: a measured network height switches the backfill banner off. It does not
// raise onBannerShow, so a listener can call it without looping.
void NuvAds::CheckBannerDisplayed(engine::Canvas& canvas, engine::RectTransform* contentRoot) {
    if (canvas.transform().childCount() == 0 && !contentRoot)
        return;
    if (!contentRoot) {
        engine::Transform* child = canvas.transform().GetChild(0);
        contentRoot = child->gameObject().GetComponent<engine::RectTransform>();
        if (!contentRoot) {
            engine::log::Error("[CANVAS SETUP ERROR] : o filho (" + child->gameObject().name() +
                               ") do canvas (" + canvas.gameObject().name() +
                               ") nao tem um RectTransform");
            return;
        }
    }
    engine::Rect r;
    const bool available = BridgeBannerAd::GetCurrentBannerDimensions(r);
    // A scale of zero or less is replaced by 1, because the heights are divided by it.
    const float scale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
    float height = 0;
    if (!backFillBanner && !networkBanner) {
        height = 0;
    } else if (available && r.height > 0) {
        height = r.height;
        backFillBanner = false;
        networkBanner = true;
    } else if (backFillBanner) {
        // Kept for CheckBannerSize, which has no canvas to take a scale from.
        bannerCanvasScale = scale;
        if (bannerBackground)
            bannerBackground->SetOffsetMax({0, kBackFillHeight / scale});
        networkBanner = false;
        height = kBackFillHeight;
    }
    // Converts screen pixels to canvas units: 64 pixels at scale 2 lower the top edge by 32. A
    // height of 0 gives the content the full canvas again.
    contentRoot->SetOffsetMax({0, -height / scale});
    UpdateBannerCanvas();
}

bool NuvAds::ShowFullAd(NuvInAppsCurrencyName currencyName, float currencyAmount) {
    const bool shown = RequestFullAd(currencyName, currencyAmount);
    if (onFullAdRequested.HasSubscribers())
        onFullAdRequested.Raise(currencyName, currencyAmount, shown);
    return shown;
}

bool NuvAds::RequestFullAd(NuvInAppsCurrencyName currencyName, float currencyAmount) {
    if (currencyName == NuvInAppsCurrencyName::EMPTY) {
        NuvSocial* social = NuvTools::Social();
        if (social && social->spendProbability)
            return false;
        // Requests without a reward alternate: the first only sets the flag and returns false, the
        // next goes on and clears it below. A refusal through spendProbability leaves the flag as
        // it was.
        if (!shouldShowFullAd) {
            shouldShowFullAd = true;
            return false;
        }
    }
    const bool rewarded = currencyName != NuvInAppsCurrencyName::EMPTY;
    const bool filmReady =
        BridgeIncentivizedAd::IsAvailable() || BridgeInterstitialAd::IsAvailable();
    if (rewarded && !filmReady) {
        // Nothing to watch: no promise of a reward, and the banner stays.
        engine::log::Info(kNoneAvailable);
        return false;
    }
    shouldShowFullAd = false;
    // Remembered for FullAdCompleted, because the bridge's reports carry only a state and a tag.
    currencyNameDisplayed = currencyName;
    currencyAmountDisplayed = currencyAmount;
    HideBanner();
    // The incentivized film is preferred and the interstitial is the fallback, for rewarded and
    // plain requests alike.
    if (BridgeIncentivizedAd::IsAvailable()) {
        BridgeIncentivizedAd::Show();
        return true;
    }
    if (BridgeInterstitialAd::IsAvailable()) {
        BridgeInterstitialAd::Show();
        return true;
    }
    engine::log::Info(kNoneAvailable);
    // Only plain requests get this far, since a rewarded one without a film has already returned.
    if (interstitialCanvas) {
        interstitialCanvas->SetActive(true);
        if (own_panel_timer_)
            StopCoroutine(own_panel_timer_);
        own_panel_timer_ = StartCoroutine(CloseOwnPanelLater());
    }
    return true;
}

engine::Routine NuvAds::CloseOwnPanelLater() {
    co_await engine::WaitForSecondsRealtime{kOwnPanelSeconds};
    // Cleared first, so that CloseOwnPanel does not stop the routine it is being called from.
    own_panel_timer_ = 0;
    CloseOwnPanel();
}

void NuvAds::CloseOwnPanel() {
    if (own_panel_timer_) {
        StopCoroutine(own_panel_timer_);
        own_panel_timer_ = 0;
    }
    // The active test makes a repeated close harmless: the banner is brought back only when the
    // panel was really up.
    if (interstitialCanvas && interstitialCanvas->activeSelf()) {
        interstitialCanvas->SetActive(false);
        ShowBanner();
    }
}

// Pays the wallet before raising the event, so listeners see the new balance. With EMPTY nothing
// is paid, but the event and the banner's return still happen.
void NuvAds::FullAdCompleted() {
    if (currencyNameDisplayed != NuvInAppsCurrencyName::EMPTY) {
        if (NuvBilling* wallet = NuvTools::Billing())
            wallet->AddCurrencyAmount(currencyNameDisplayed, currencyAmountDisplayed);
    }
    if (onRewardedCompleted.HasSubscribers())
        onRewardedCompleted.Raise(currencyNameDisplayed, currencyAmountDisplayed);
    ShowBanner();
}

void NuvAds::OpenBackFillBanner() {
    if (auto page = url_pages::PromotedAppPage(NuvBuildConfig::BUILD_PLATFORM))
        url_pages::Open(*page);
}

}  // namespace railmoor
