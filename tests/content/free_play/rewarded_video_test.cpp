// The rewarded films of the station HUD, through the HUD as a finger: the cash offer pays $500 for
// a finished film, an empty tank can be refilled by one, and with no film to watch the game says
// so.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "content/free_play/autopilot_session.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/menus/deppart_button.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/menus/nuv_in_apps_manager.h"
#include "game_fixture.h"
#include "toolkit/ads/house_ad_network.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_billing.h"

namespace free_play_testing {
namespace {

// Drives the ads of the free play game in a running scene: taps or an autopilot run set off a
// film, frames are stepped until it must be over, and the currency amounts, panels and screen
// bounds are then compared. The house ad network stands behind the films, and its settings decide
// whether one is there and how it ends. Those settings are shared by all the tests here, so the
// fixture resets them. A test that needs other settings changes them before it starts the game.
constexpr const char* kCashButton =
    "StationHUD/BannerControll/MoveToLeftAnims/PanelMoney/ButtonVideo";
constexpr const char* kCashOffer = "StationHUD/PanelCash";
constexpr const char* kFuelOffer = "StationHUD/PanelFuel";

class RewardedVideoTest : public GameTest {
  protected:
    // Settings() hands out one shared object, so a forced result or a zero fill rate would leak
    // into the next test. It is reset before the body runs and again when the fixture goes.
    RewardedVideoTest() { HouseAdNetwork::Settings() = HouseAdSettings{}; }
    ~RewardedVideoTest() override { HouseAdNetwork::Settings() = HouseAdSettings{}; }
    static float Amount(NuvInAppsCurrencyName currency) {
        return NuvTools::Billing()->GetCurrencyAmount(currency);
    }
    // Relies on Find giving null for a closed panel, so this tells open from closed and not merely
    // whether the object exists.
    static bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }
    // A HUD that a film covers still exists, so Shown would not notice the difference. This looks
    // for its canvas among the root canvases that are drawn.
    static bool StationHudDrawn() {
        const auto drawn = engine::Canvas::RootCanvasesInDrawOrder();
        return std::find(drawn.begin(), drawn.end(),
                         Object("StationHUD").GetComponent<engine::Canvas>()) != drawn.end();
    }
    // The house network has its first film ready eight seconds after the game started.
    void UntilAFilmIsReady() { Frames(10 * 30); }
    // Counts at 30 frames a second and cuts off part frames: 16 seconds are 480 frames. Frames
    // stepped before the call come on top.
    void WatchTo(float seconds) { Frames(static_cast<int>(seconds * 30)); }
};

TEST_F(RewardedVideoTest, TheCashOfferPaysFiveHundredForAFinishedFilmAndCloses) {
    StartGame();
    UntilAFilmIsReady();
    // Read after the start, so the check measures what the film adds and does not depend on the
    // starting balance.
    const float cash = Amount(NuvInAppsCurrencyName::CASH);
    Tap(kCashButton);
    ASSERT_TRUE(Shown(kCashOffer));
    Tap(std::string(kCashOffer) + "/ButtonWatchVideo");
    // Two frames are enough for the film to take over the screen and far too few for it to end, so
    // the next check falls in the middle of it.
    Frames(2);
    EXPECT_FALSE(StationHudDrawn()) << "the film covers the whole screen";
    WatchTo(16);
    EXPECT_FLOAT_EQ(Amount(NuvInAppsCurrencyName::CASH), cash + 500);
    EXPECT_FALSE(Shown(kCashOffer));
    EXPECT_TRUE(StationHudDrawn());
}

TEST_F(RewardedVideoTest, ASkippedFilmPaysNothingAndLeavesTheOfferOpen) {
    // Set before the game starts, so the whole run sees it. The film still plays for its time, but
    // its result is Skipped.
    HouseAdNetwork::Settings().forcedResult = AdShowResult::Skipped;
    StartGame();
    UntilAFilmIsReady();
    const float cash = Amount(NuvInAppsCurrencyName::CASH);
    Tap(kCashButton);
    Tap(std::string(kCashOffer) + "/ButtonWatchVideo");
    WatchTo(16);
    EXPECT_FLOAT_EQ(Amount(NuvInAppsCurrencyName::CASH), cash);
    EXPECT_TRUE(Shown(kCashOffer));
}

TEST_F(RewardedVideoTest, AnEmptyTankIsRefilledByAFilmAndTheTrainCanLeave) {
    StartGame();
    UntilAFilmIsReady();
    // Emptied only after the start, so the game's own setup cannot fill the tank again before the
    // departure is tried.
    NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, 0);
    Tap(engine::FindObjectOfType<DeppartButton>()->gameObject());
    Frames(2);
    ASSERT_TRUE(Shown(kFuelOffer)) << "an empty departure opens the fuel panel";
    Tap(std::string(kFuelOffer) + "/ButtonWatchVideo");
    WatchTo(16);
    // The tank was at 0, so exactly 1 means the film was paid once, and that the refused departure
    // took nothing.
    EXPECT_FLOAT_EQ(Amount(NuvInAppsCurrencyName::FUEL), 1);
    EXPECT_FALSE(Shown(kFuelOffer)) << "the panel closes once the fuel is in";
}

TEST_F(RewardedVideoTest, WithNoFilmToWatchTheGameSaysSoAndGivesNothing) {
    HouseAdNetwork::Settings().fillRate = 0;
    StartGame();
    UntilAFilmIsReady();
    const float cash = Amount(NuvInAppsCurrencyName::CASH);
    Tap(kCashButton);
    Tap(std::string(kCashOffer) + "/ButtonWatchVideo");
    // Five frames are far shorter than a film, so the message has to come as an answer to the tap
    // and not after a wait.
    Frames(5);
    EXPECT_EQ(engine::FindObjectOfType<MiniMapNoMoneyBhehaviour>()->messageText->text,
              NuvInAppsManager::kNoVideoMessage);
    // Waits as long as the tests with a film do, so a payment that came late would still be
    // caught.
    WatchTo(16);
    EXPECT_FLOAT_EQ(Amount(NuvInAppsCurrencyName::CASH), cash);
}

TEST_F(RewardedVideoTest, TheStationHudMovesDownClearOfTheBanner) {
    StartGame();
    Frames(2 * 30);
    // Without a banner up the comparison below would prove nothing, so the test stops here.
    ASSERT_TRUE(NuvTools::Ads()->backFillBanner);
    const engine::Rect banner =
        engine::RectTransform::Of(*NuvTools::Ads()->backFillCorvane).ScreenBounds();
    const engine::Rect title =
        engine::RectTransform::Of(Object("StationHUD/BannerControll/MoveToRightAnims/StationTitle"))
            .ScreenBounds();
    // Screen y grows upwards: the top edge of the title may not rise above the bottom edge of the
    // banner. Half a unit is left for rounding, so a banner bottom at 650 allows a title top of
    // 650.5.
    EXPECT_LE(title.yMax(), banner.yMin() + 0.5f) << "the station title sits below the banner";
}

TEST_F(RewardedVideoTest, OnTheRoadTheRouteBoardStaysClearOfTheBanner) {
    StartGame();
    Tap(engine::FindObjectOfType<DeppartButton>()->gameObject());
    Frames(6 * 30);
    ASSERT_TRUE(Object("GameHUD").activeInHierarchy());
    ASSERT_TRUE(NuvTools::Ads()->backFillCorvane->activeInHierarchy());
    const engine::Rect banner =
        engine::RectTransform::Of(*NuvTools::Ads()->backFillCorvane).ScreenBounds();
    const engine::Rect board =
        engine::RectTransform::Of(Object("GameHUD/Canvas/Panel/RouteBoard")).ScreenBounds();
    EXPECT_LE(board.yMax(), banner.yMin() + 0.5f) << "the route board sits below the banner";
}

TEST_F(RewardedVideoTest, APaidDepartureAsksForAFullScreenAdAndAFreeOneDoesNot) {
    StartGame();
    UntilAFilmIsReady();
    std::vector<bool> requests;
    // The handler writes to a local vector and is registered under this fixture's address, so it
    // has to be removed before the test returns.
    NuvTools::Ads()->onFullAdRequested.Add(this,
                                           [&](NuvInAppsCurrencyName currency, float, bool shown) {
                                               EXPECT_EQ(currency, NuvInAppsCurrencyName::EMPTY);
                                               requests.push_back(shown);
                                           });
    Tap(engine::FindObjectOfType<DeppartButton>()->gameObject());
    Frames(2);
    NuvTools::Ads()->onFullAdRequested.Remove(this);
    // Compares the whole list: one request that was not shown. No request at all, or a second one,
    // fails as well.
    EXPECT_EQ(requests, std::vector<bool>{false})
        << "the first interstitial after launch is skipped";
}

TEST_F(RewardedVideoTest, EverySecondPaidDepartureShowsAFilmAndTheDriveGoesOnAfterIt) {
    AutopilotSession session;
    session.legs = 3;
    session.switchTrains = true;
    std::ostringstream out;
    engine::SceneManager::LoadScene(kStartSceneIndex);
    ASSERT_EQ(RunAutopilot(runtime, session, out), 0) << out.str();
    std::string ads;
    std::istringstream lines(out.str());
    // Keeps the lines that begin with the 16 characters of "ad interstitial " and joins what
    // follows, so "ad interstitial shown" adds "shown ". The space after each word is why the
    // expected text ends in one.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("ad interstitial ", 0) == 0)
            ads += line.substr(16) + " ";
    EXPECT_EQ(ads, "none shown none ") << out.str();
}

}  // namespace
}  // namespace free_play_testing
