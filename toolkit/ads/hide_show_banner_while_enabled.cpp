/*
 * Repeats one banner command on a timer while its component is enabled, so a banner that other
 * code changed is put back at a later tick.
 */
#include "toolkit/ads/hide_show_banner_while_enabled.h"

#include "engine/core/game_object.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

HideShowBannerWhileEnabled::HideShowBannerWhileEnabled() {
    // The string is just a timer key; Apply shows the banner when the action says so.
    RegisterMethod("HideBanner", [this] { Apply(); });
}

void HideShowBannerWhileEnabled::OnEnable() {
    InvokeRepeating("HideBanner", 0.1f, 0.75f);
}

void HideShowBannerWhileEnabled::OnDisable() {
    CancelInvoke("HideBanner");
}

void HideShowBannerWhileEnabled::Apply() {
    if (gameObject().name() == "GameHUD" && engine::GameObject::Find("MainMenuHUD"))
        return;
    NuvAds* ads = NuvTools::Ads();
    if (!ads)
        return;
    if (actionWhileEnabled == HideShow::SHOW_BANNER_WHILE_ENABLED)
        ads->ShowBanner();
    else
        ads->HideBanner();
}

}  // namespace railmoor
