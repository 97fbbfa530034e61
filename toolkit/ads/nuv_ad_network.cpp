/*
 * Holds the default behaviour of an ad network: StartNetwork resets the state, AdAvailable reads
 * the readiness flags, and the four protected methods raise their events for the adapter that
 * overrides the rest. The scene test for banners also lives here.
 */
#include "toolkit/ads/nuv_ad_network.h"

#include <algorithm>
#include <cctype>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace railmoor {
namespace {

void RaiseIfHeard(engine::Event<>& event) {
    if (event.HasSubscribers())
        event.Raise();
}

}  // namespace

// Replaces the whole config, so ids set before this call are lost.
void NuvAdNetwork::StartNetwork(BannerScreenPosition position, float) {
    networkConfig = AdNetworkConfigType{};
    bannerPosition = position;
    adTypeIsReady.fill(false);
    readyFlagsAllocated = true;
}

// False until StartNetwork has run. The bounds test also rejects negative values, which become
// huge as size_t; NONE is index 3 and fits the four flags.
bool NuvAdNetwork::AdAvailable(AdType adType) const {
    const auto i = static_cast<std::size_t>(adType);
    return readyFlagsAllocated && i < adTypeIsReady.size() && adTypeIsReady[i];
}

void NuvAdNetwork::Show(AdType, bool) {}

float NuvAdNetwork::GetBannerHeight() const {
    return 0;
}

void NuvAdNetwork::RewardedCompleted() {
    RaiseIfHeard(OnRewardedCompleted);
}
void NuvAdNetwork::InterstitialCompleted() {
    RaiseIfHeard(OnInterstitialCompleted);
}
void NuvAdNetwork::BannerLoaded() {
    RaiseIfHeard(OnBannerLoaded);
}
void NuvAdNetwork::BannerError() {
    RaiseIfHeard(OnBannerError);
}

bool BannerSceneFilterApplies() {
    std::string name = engine::SceneManager::GetActiveScene().name();
    // tolower needs an unsigned char value, because a negative char would be undefined behaviour.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("menu") != std::string::npos;
}

}  // namespace railmoor
