/*
 * Re-runs the banner fit from several triggers: enabling, Start, the facade's onBannerShow event
 * and a one-second timer. All of them end in OnBannerShow, which leaves the calculation to
 * NuvAds::CheckBannerDisplayed.
 */
#include "toolkit/ads/nuv_canvas_resizer.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

NuvCanvasResizer::NuvCanvasResizer() {
    // InvokeRepeating and CancelInvoke look the method up by this name.
    RegisterMethod("OnBannerShow", [this] { OnBannerShow(); });
}

void NuvCanvasResizer::OnEnable() {
    if (!myCanvas)
        myCanvas = gameObject().GetComponent<engine::Canvas>();
    if (NuvAds* ads = NuvTools::Ads())
        ads->onBannerShow.Add(this, [this] { OnBannerShow(); });
    OnBannerShow();
    InvokeRepeating("OnBannerShow", 1, 1);
}

// Undoes both registrations made in OnEnable, so a disabled panel is no longer refitted and
// enabling it again does not double them.
void NuvCanvasResizer::OnDisable() {
    CancelInvoke("OnBannerShow");
    if (NuvAds* ads = NuvTools::Ads())
        ads->onBannerShow.Remove(this);
}

void NuvCanvasResizer::Start() {
    OnBannerShow();
}

void NuvCanvasResizer::OnBannerShow() {
    if (!myCanvas)
        myCanvas = gameObject().GetComponent<engine::Canvas>();
    if (!myCanvas)
        return;
    if (NuvAds* ads = NuvTools::Ads())
        ads->CheckBannerDisplayed(*myCanvas, contentRoot);
}

}  // namespace railmoor
