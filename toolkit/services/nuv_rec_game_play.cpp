/*
 * Hides the recording controls on waking and puts the record button out of use when it is enabled
 * while the social service exists.
 */
#include "toolkit/services/nuv_rec_game_play.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/social/nuv_social.h"

namespace railmoor {
namespace {

// The canvas and stop buttons are optional; a null one is skipped.
void Hide(engine::GameObject* object) {
    if (object)
        object->SetActive(false);
}

}  // namespace

void NuvRecGamePlay::AwakeCustom() {
    Hide(recGamePlayCanvas);
    Hide(stopButtonFaceCam);
    Hide(stopButtonScreenOnly);
}

// With no recording to end, what remains is asking for the banner, if there is an ad service.
void NuvRecGamePlay::StopRecording() {
    if (NuvAds* ads = NuvTools::Ads())
        ads->ShowBanner();
}

void NuvRecGamePlay::Update() {
    count += engine::Time::deltaTime();
}

void NuvRecGamePlayButton::OnEnable() {
    NuvSocial* social = NuvTools::Social();
    if (!social)
        return;
    UpdateState();
    social->onUpdatedSocialInformation.Add(
        this, [this](engine::SpritePtr, std::string) { UpdateState(); });
}

void NuvRecGamePlayButton::OnDisable() {
    if (NuvSocial* social = NuvTools::Social())
        social->onUpdatedSocialInformation.Remove(this);
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.RemoveAllListeners();
}

// DISABLE_BUTTON keeps the object visible and only blocks the button; the other style deactivates
// the whole object. Either way this component is switched off afterwards.
void NuvRecGamePlayButton::UpdateState() {
    // Recording is never available here.
    if (ifRecodingNotSupported == ButtonStyle::DISABLE_BUTTON) {
        if (auto* button = gameObject().GetComponent<engine::Button>())
            button->SetInteractable(false);
    } else {
        gameObject().SetActive(false);
    }
    SetEnabled(false);
}

}  // namespace railmoor
