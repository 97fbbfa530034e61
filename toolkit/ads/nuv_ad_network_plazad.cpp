/*
 * Connects the ad SDK to the base network's readiness flags and events. StartNetwork resets the
 * state and schedules Initialize, which registers this object as listener and loads the first
 * banner. From then on the SDK's callbacks drive the flags: banners report through the lambdas
 * given to BannerLoad and BannerShow, full-screen ads through the OnPlazad methods.
 * bannerIsVisible is the shared banner state, which decides both whether a show request is passed
 * on and whether a height is reported.
 */
#include "toolkit/ads/nuv_ad_network_plazad.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "toolkit/ads/ad_banner_size.h"
#include "toolkit/ads/house_ad_network.h"

namespace railmoor {
namespace {

// For "  video\n" first is 2 and the last kept index is 6, so 5 characters are taken. Blank text
// returns early, because substr throws when its start is npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool DebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace

// Invoke and CancelInvoke find these methods by name, so the strings must match the ones used
// below.
NuvAdNetwork_Plazad::NuvAdNetwork_Plazad() {
    RegisterMethod("Initialize", [this] { Initialize(); });
    RegisterMethod("LoadBanner", [this] { LoadBanner(); });
}

// Reads the field rather than calling Sdk(), which could add a new component during teardown.
void NuvAdNetwork_Plazad::OnDestroy() {
    if (sdk)
        sdk->RemoveListener(this);
}

// Resolves the SDK on first use and keeps the pointer. An sdk set beforehand wins; otherwise a
// HouseAdNetwork already on the object is reused before one is added.
AdSdk* NuvAdNetwork_Plazad::Sdk() {
    if (!sdk) {
        auto* house = gameObject().GetComponent<HouseAdNetwork>();
        sdk = house ? house : gameObject().AddComponent<HouseAdNetwork>();
    }
    return sdk;
}

void NuvAdNetwork_Plazad::StartNetwork(BannerScreenPosition position, float delay) {
    // The base reset comes first, since Initialize later works from the config and position it
    // stores.
    NuvAdNetwork::StartNetwork(position, delay);
    Invoke("Initialize", delay);
}

void NuvAdNetwork_Plazad::Initialize() {
    AdSdk* network = Sdk();
    network->SetDebugMode(false);
    // Listening starts before Initialize, so a report made during that call is not missed.
    network->AddListener(this);
    network->Initialize(networkConfig.APP_ID, DebugBuild());
    LoadBanner();
}

void NuvAdNetwork_Plazad::LoadBanner() {
    AdSdk* network = Sdk();
    network->BannerSetPosition(static_cast<int>(bannerPosition));
    network->BannerLoad(
        networkConfig.BANNER_ID, [this] { NetworkBannerLoaded(); },
        [this](const std::string& error) { NetworkBannerFailed(error); });
    network->BannerSetPosition(static_cast<int>(bannerPosition));
}

void NuvAdNetwork_Plazad::Show(AdType adType, bool show) {
    switch (adType) {
        case AdType::REWARDED:
            if (show)
                Sdk()->Show(networkConfig.REWARDED_ID);
            break;
        case AdType::INTERSTITIAL:
            if (show)
                Sdk()->Show(networkConfig.INTERSTITIAL_ID);
            break;
        case AdType::BANNER:
            // In a menu scene a show request turns into a hide, so a banner left from another
            // scene is taken down.
            ShowBanner(show && !BannerSceneFilterApplies());
            break;
        case AdType::NONE:
            break;
    }
}

void NuvAdNetwork_Plazad::ShowBanner(bool show) {
    AdSdk* network = Sdk();
    if (!show) {
        network->BannerHide(false);
        bannerIsVisible = false;
        return;
    }
    // Asked again while it is up (a panel that keeps the banner on asks every 0.75 s): it is
    // already on screen and measured.
    if (bannerIsVisible)
        return;
    // "Loaded" is reported once the banner is really on screen (BannerShow), never before: a
    // network with no banner leaves the game's own backfill banner up.
    network->BannerSetPosition(static_cast<int>(bannerPosition));
    network->BannerShow(networkConfig.BANNER_ID, [this] { BannerShow(); });
    network->BannerSetPosition(static_cast<int>(bannerPosition));
}

// Runs when the SDK reports the banner shown. The scene may have changed since the request, so the
// menu test is repeated here.
void NuvAdNetwork_Plazad::BannerShow() {
    if (BannerSceneFilterApplies()) {
        Sdk()->BannerHide(false);
        bannerIsVisible = false;
        return;
    }
    if (!AdAvailable(AdType::BANNER))
        return;
    // Set before the event, because GetBannerHeight returns 0 while this is false and a listener
    // may ask for it.
    bannerIsVisible = true;
    BannerLoaded();
}

void NuvAdNetwork_Plazad::NetworkBannerLoaded() {
    adTypeIsReady[static_cast<std::size_t>(AdType::BANNER)] = true;
}

void NuvAdNetwork_Plazad::NetworkBannerFailed(const std::string& error) {
    engine::log::Warning("[NuvAdNetwork_Plazad] OnBannerFailed: " + error);
    adTypeIsReady[static_cast<std::size_t>(AdType::BANNER)] = false;
    bannerIsVisible = false;
    // Dropping the pending retry keeps a single one queued: failures at 0 s and 10 s lead to one
    // load at 40 s.
    CancelInvoke("LoadBanner");
    Invoke("LoadBanner", kBannerRetrySeconds);
    BannerError();
}

float NuvAdNetwork_Plazad::GetBannerHeight() const {
    if (BannerSceneFilterApplies() || !bannerIsVisible)
        return 0;
    return static_cast<float>(ad_banner::HeightPixels(
        engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi()));
}

void NuvAdNetwork_Plazad::OnPlazadReady(const std::string& placementId) {
    const std::string id = Trimmed(placementId);
    if (id == networkConfig.INTERSTITIAL_ID)
        adTypeIsReady[static_cast<std::size_t>(AdType::INTERSTITIAL)] = true;
    // Not an else: by default both ids are "rewardedVideo", so one report marks both kinds ready.
    if (id == networkConfig.REWARDED_ID)
        adTypeIsReady[static_cast<std::size_t>(AdType::REWARDED)] = true;
}

void NuvAdNetwork_Plazad::OnPlazadDidError(const std::string& message) {
    engine::log::Warning("[NuvAdNework_Plazad] OnPlazadDidError: " + message);
}

void NuvAdNetwork_Plazad::OnPlazadDidStart(const std::string& placementId) {
    engine::log::Info("[NuvAdNework_Plazad] OnPlazadDidStart: " + placementId);
    // A shown placement is used up until the network reports it ready again.
    if (placementId == networkConfig.INTERSTITIAL_ID)
        adTypeIsReady[static_cast<std::size_t>(AdType::INTERSTITIAL)] = false;
    if (placementId == networkConfig.REWARDED_ID)
        adTypeIsReady[static_cast<std::size_t>(AdType::REWARDED)] = false;
}

// Only a finished view raises an event. With the default shared id the rewarded branch is taken
// first, so one finish raises OnRewardedCompleted alone.
void NuvAdNetwork_Plazad::OnPlazadDidFinish(const std::string& placementId, AdShowResult result) {
    engine::log::Info("[NuvAdNework_Plazad] OnPlazadDidFinish: " + placementId +
                      " | ShowResult: " + ToString(result));
    if (result != AdShowResult::Finished)
        return;
    if (placementId == networkConfig.REWARDED_ID)
        RewardedCompleted();
    else if (placementId == networkConfig.INTERSTITIAL_ID)
        InterstitialCompleted();
}

}  // namespace railmoor
