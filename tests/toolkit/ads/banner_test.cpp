// The banner: backfill until the network's is on screen, none from the network in menu scenes,
// its height measured once it shows, and the canvases moved clear of it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/toolkit/ads/ads_fixture.h"
#include "toolkit/ads/ad_banner_size.h"
#include "toolkit/ads/ad_bridge.h"
#include "toolkit/ads/nuv_ad_network_plazad.h"

using namespace railmoor;

namespace {

using ads_test::AdsTest;

// Registers an empty scene under the given name and index and loads it. The frame afterwards gives
// the hub a chance to react before the test looks at it.
void EnterScene(engine::Runtime& runtime, const char* name, int index) {
    engine::SceneManager::Register(name, index, [](engine::Scene&) {});
    engine::SceneManager::LoadScene(name);
    runtime.Frame(0.02);
}

TEST_F(AdsTest, TheBackfillBannerShowsUntilTheNetworksBannerIsOnScreen) {
    Ads();
    EnterScene(runtime, "FreePlay", 2);
    EXPECT_TRUE(Ads().backFillBanner) << "every scene but the loading scene asks for a banner";
    EXPECT_TRUE(Ads().backFillCorvane->activeSelf());
    // 8.5 seconds cover the five until the network starts and the three until it fills, with half
    // a second to spare.
    RunFor(8.5f);  // the network starts and loads its banner
    Ads().ShowBanner();
    RunFor(0.5f);
    EXPECT_TRUE(Ads().networkBanner);
    EXPECT_FALSE(Ads().backFillCorvane->activeSelf());
    EXPECT_TRUE(Ads().bannerCanvas->activeSelf());
    // The expected height is worked out from the reported screen, so the test does not depend on
    // one fixed resolution.
    const float expected = static_cast<float>(ad_banner::HeightPixels(
        engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi()));
    EXPECT_FLOAT_EQ(Ads().oldBannerHeight, expected);
    Ads().HideBanner();
    EXPECT_FALSE(Ads().bannerCanvas->activeSelf());
}

TEST_F(AdsTest, InAMenuSceneTheNetworkShowsNoBannerButTheBackfillStays) {
    Ads();
    EnterScene(runtime, "MainMenu", 3);
    RunFor(8.5f);
    Ads().ShowBanner();
    RunFor(0.5f);
    EXPECT_FALSE(Ads().networkBanner);
    EXPECT_TRUE(Ads().backFillCorvane->activeSelf());
    // The banner is absent, so the query must answer false and leave no height that a caller could
    // use by mistake.
    engine::Rect rect;
    EXPECT_FALSE(BridgeBannerAd::GetCurrentBannerDimensions(rect));
    EXPECT_EQ(rect.height, 0);
}

TEST_F(AdsTest, ANetworkWithNoBannerLeavesTheBackfillUpAndTriesAgainLater) {
    // Set before the first call to Ads(), so the network has this rate from its start and no
    // request is ever filled.
    HouseAdNetwork::Settings().fillRate = 0;
    Ads();
    EnterScene(runtime, "FreePlay", 2);
    RunFor(8.5f);
    Ads().ShowBanner();
    RunFor(0.5f);
    EXPECT_FALSE(Ads().networkBanner) << "no \"loaded\" before anything is on screen";
    EXPECT_TRUE(Ads().backFillCorvane->activeSelf());
    engine::Rect rect;
    EXPECT_FALSE(BridgeBannerAd::GetCurrentBannerDimensions(rect));
}

TEST_F(AdsTest, ABannerThatNeverGetsAHeightIsAppliedAsZeroAfterThreeSeconds) {
    Ads();
    EnterScene(runtime, "FreePlay", 2);
    // No real banner has a height of -1, so a later 0 can only have been written by the size check
    // giving up.
    Ads().oldBannerHeight = -1;
    // A "loaded" report while nothing is measurable: the check polls, then gives up.
    BridgeBannerAd::adDisplayListener("loaded", "test");
    // 2.5 seconds is short of the three-second limit; the 1.5 seconds that follow bring the total
    // to 4, past it.
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(Ads().oldBannerHeight, -1) << "still polling";
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Ads().oldBannerHeight, 0);
}

// The first check, begun at 0 seconds, would give up at 3. The second report at 2 seconds moves
// that to 5, so the height is still -1 at 4 seconds and 0 at 6.
TEST_F(AdsTest, ASecondLoadedReportReplacesTheRunningSizeCheck) {
    Ads();
    EnterScene(runtime, "FreePlay", 2);
    BridgeBannerAd::adDisplayListener("loaded", "first");
    RunFor(2);
    BridgeBannerAd::adDisplayListener("loaded", "second");
    RunFor(2);
    EXPECT_FLOAT_EQ(Ads().oldBannerHeight, -1) << "the first check would have ended by now";
    RunFor(2);
    EXPECT_FLOAT_EQ(Ads().oldBannerHeight, 0);
}

TEST_F(AdsTest, ACanvasContentRootMovesDownByTheBackfillHeight) {
    Ads();
    EnterScene(runtime, "FreePlay", 2);
    engine::GameObject* canvasObject = engine::CreateGameObject("HUD");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // Banner heights are in pixels and offsets in canvas units. A scale factor of 2 makes the two
    // differ, so a missing division would show.
    canvas->SetScaleFactor(2);
    engine::GameObject* root = engine::CreateGameObject("Root", &canvasObject->transform());
    // A stretched root has both offsets at zero, so a negative offsetMax().y is exactly how far
    // its top edge has moved down.
    engine::RectTransform::Of(*root).Stretch();
    Ads().ShowBanner();
    Ads().CheckBannerDisplayed(*canvas);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*root).offsetMax().y, -NuvAds::kBackFillHeight / 2);
    Ads().HideBanner();
    // The test runs the check again by hand after hiding the banner; the offset must go back to 0
    // and not add up.
    Ads().CheckBannerDisplayed(*canvas);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*root).offsetMax().y, 0);
}

// One screen and what is expected of it: whether it counts as a tablet and how many pixels high
// its banner is.
struct ScreenCase {
    int width, height;
    float dpi;
    bool tablet;
    int bannerPixels;
};

// Needs no runtime or hub, since the size functions take the screen as arguments.
class BannerSizeTest : public ::testing::TestWithParam<ScreenCase> {};

// A density pixel is dpi / 160 pixels. At 240 dpi a tablet's 90 become 90 * 1.5 = 135, and at 400
// dpi a phone's 50 become 50 * 2.5 = 125.
TEST_P(BannerSizeTest, PhonesGetFiftyTabletsNinetyDensityPixels) {
    const ScreenCase c = GetParam();
    EXPECT_EQ(ad_banner::IsTablet(c.width, c.height, c.dpi), c.tablet);
    EXPECT_EQ(ad_banner::HeightPixels(c.width, c.height, c.dpi), c.bannerPixels);
}

// The short side in density pixels does not decide alone: 1080 pixels at 96 dpi are 1800 of them
// and still a phone, while 720 at 160 dpi are a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, BannerSizeTest,
                         ::testing::Values(ScreenCase{1920, 1200, 240, true, 135},
                                           ScreenCase{2560, 1080, 96, false, 30},
                                           ScreenCase{2560, 1080, 400, false, 125},
                                           ScreenCase{1280, 720, 320, false, 100},
                                           // An unknown density counts as 160 dpi.
                                           ScreenCase{1280, 720, 0, true, 90},
                                           ScreenCase{1280, 720, -1, true, 90}));

}  // namespace
