#pragma once
// The advertising facade's own views on the hub: the banner canvas (a strip behind the banner at
// the top and the game's backfill banner, which opens the promoted app's page) and the app's own
// full-screen panel, shown when an interstitial finds no film, with a close button.
namespace engine {
class GameObject;
}

namespace railmoor {

class NuvAds;

void BuildAdViews(engine::GameObject& hub, NuvAds& ads);

}  // namespace railmoor
