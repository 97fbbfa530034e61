/*
 * Makes sure the hub has an ad network component, starts it, and passes four of its events on as
 * this component's own, so subscribers need not know the network.
 */
#include "toolkit/ads/nuv_ad_mediation.h"

#include "engine/core/game_object.h"
#include "toolkit/ads/ad_bridge.h"
#include "toolkit/ads/nuv_ad_network_plazad.h"

namespace railmoor {
namespace {

// The handler holds a reference to `to`, a member of the mediation, so OnDestroy has to remove it
// by the same owner.
void Relay(engine::Event<>& from, engine::Event<>& to, const void* owner) {
    from.Add(owner, [&to] {
        if (to.HasSubscribers())
            to.Raise();
    });
}

}  // namespace

void NuvAdMediation::Awake() {
    bannerPosition = NuvAdNetwork::BannerScreenPosition::TOP_CENTER;
    network = gameObject().GetComponent<NuvAdNetwork_Plazad>();
    // A network already on the object is reused.
    if (!network)
        network = gameObject().AddComponent<NuvAdNetwork_Plazad>();
    network->StartNetwork(bannerPosition, kNetworkStartDelay);
    Relay(network->OnRewardedCompleted, OnRewardedCompleted, this);
    Relay(network->OnInterstitialCompleted, OnInterstitialCompleted, this);
    Relay(network->OnBannerLoaded, OnBannerLoaded, this);
    Relay(network->OnBannerError, OnBannerError, this);
    awaked = true;
}

void NuvAdMediation::OnDestroy() {
    // The bridge keeps no pointer to a mediation that is gone.
    AdBridge::Forget(this);
    if (!network)
        return;
    network->OnRewardedCompleted.Remove(this);
    network->OnInterstitialCompleted.Remove(this);
    network->OnBannerLoaded.Remove(this);
    network->OnBannerError.Remove(this);
}

}  // namespace railmoor
