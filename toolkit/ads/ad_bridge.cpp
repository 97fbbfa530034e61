/*
 * Passes ad requests to the network held by the mediation component and passes its events back to
 * the listeners. Start finds or adds that component and subscribes to its events; from then on
 * each operation asks AdBridge::Network for the adapter and does nothing when it gets null. The
 * state is static and shared by all the bridge classes, so Forget must be called before the
 * component goes away.
 */
#include "toolkit/ads/ad_bridge.h"

#include "engine/core/game_object.h"
#include "toolkit/ads/nuv_ad_mediation.h"
#include "toolkit/ads/nuv_ad_network_plazad.h"

namespace railmoor {
namespace {

using AdType = NuvAdNetwork::AdType;

void Report(const AdDisplayListener& listener, const char* state, const char* tag) {
    if (listener)
        listener(state, tag);
}

}  // namespace

void AdBridge::Start(engine::GameObject& hub, const std::string&, const std::string& ANDROID_ID) {
    mediation_ = hub.GetComponent<NuvAdMediation>();
    if (!mediation_)
        mediation_ = hub.AddComponent<NuvAdMediation>();
    // The lambdas capture nothing and look up both the scene filter and the listener when the
    // event fires, so a listener set after Start is still heard.
    mediation_->OnBannerLoaded.Add(&mediation_, [] {
        if (!BannerSceneFilterApplies())
            Report(BridgeBannerAd::adDisplayListener, "loaded", "Mediation_OnBannerLoaded");
    });
    mediation_->OnBannerError.Add(&mediation_, [] {
        if (!BannerSceneFilterApplies())
            Report(BridgeBannerAd::adDisplayListener, "error", "Mediation_OnBannerError");
    });
    // Rewarded results are reported in any scene, as the filter applies to banners alone.
    mediation_->OnRewardedCompleted.Add(&mediation_, [] {
        Report(BridgeIncentivizedAd::adDisplayListener, "incentivized_result_complete",
               "Mediation_OnRewardedCompleted");
    });
    if (mediation_->network)
        mediation_->network->networkConfig.APP_ID = ANDROID_ID;
    awaked_ = true;
}

// A component that is not the current one changes nothing here, so the end of an old one can't cut
// off its replacement.
void AdBridge::Forget(const NuvAdMediation* mediation) {
    if (mediation != mediation_)
        return;
    mediation_ = nullptr;
    awaked_ = false;
}

// The network is looked at on every call, so the answer turns false if it goes away after Start.
bool AdBridge::awaked() {
    return awaked_ && mediation_ && mediation_->network;
}

NuvAdNetwork_Plazad* AdBridge::Network() {
    return awaked() ? mediation_->network : nullptr;
}

void BridgeBannerAd::ShowWithOptions(const BridgeBannerShowOptions&) {
    if (auto* network = AdBridge::Network(); network && !BannerSceneFilterApplies())
        network->Show(AdType::BANNER, true);
}

// Unlike showing, hiding ignores the scene filter, so a banner already up can still be taken down
// in a filtered scene.
void BridgeBannerAd::Hide() {
    if (auto* network = AdBridge::Network())
        network->Show(AdType::BANNER, false);
}

bool BridgeBannerAd::GetCurrentBannerDimensions(engine::Rect& rect) {
    // Cleared first, so a caller that gets false finds zeros and not old values.
    rect = engine::Rect{0, 0, 0, 0};
    auto* network = AdBridge::Network();
    if (!network || BannerSceneFilterApplies())
        return false;
    const float h = network->GetBannerHeight();
    // All four fields carry the banner height, so only the height has meaning: 50 gives {50, 50,
    // 50, 50} and true.
    rect = engine::Rect{h, h, h, h};
    return h > 0;
}

bool BridgeInterstitialAd::IsAvailable() {
    auto* network = AdBridge::Network();
    return network && network->AdAvailable(AdType::INTERSTITIAL);
}

// Availability is not checked here; the request goes to the network whether or not an ad is ready.
void BridgeInterstitialAd::Show() {
    if (auto* network = AdBridge::Network())
        network->Show(AdType::INTERSTITIAL, true);
}

bool BridgeIncentivizedAd::IsAvailable() {
    auto* network = AdBridge::Network();
    return network && network->AdAvailable(AdType::REWARDED);
}

void BridgeIncentivizedAd::Show() {
    if (auto* network = AdBridge::Network())
        network->Show(AdType::REWARDED, true);
}

}  // namespace railmoor
