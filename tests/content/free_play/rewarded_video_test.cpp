// The rewarded films of the station HUD, through the HUD as a finger: the cash offer pays $500 for
// a finished film, an empty tank can be refilled by one, and with no film to watch the game says
// so.
#include <gtest/gtest.h>

#include <vector>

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

constexpr const char* kCashButton =
    "StationHUD/BannerControll/MoveToLeftAnims/PanelMoney/ButtonVideo";
constexpr const char* kCashOffer = "StationHUD/PanelCash";
constexpr const char* kFuelOffer = "StationHUD/PanelFuel";

class RewardedVideoTest : public GameTest {
  protected:
    RewardedVideoTest() { HouseAdNetwork::Settings() = HouseAdSettings{}; }
    ~RewardedVideoTest() override { HouseAdNetwork::Settings() = HouseAdSettings{}; }
    static float Amount(NuvInAppsCurrencyName currency) {
        return NuvTools::Billing()->GetCurrencyAmount(currency);
    }
    static bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }
    static bool StationHudDrawn() {
        return Object("StationHUD").GetComponent<engine::Canvas>()->IsEnabled();
    }
    // The house network has its first film ready eight seconds after the game started.
    void UntilAFilmIsReady() { Frames(10 * 30); }
    void WatchTo(float seconds) { Frames(static_cast<int>(seconds * 30)); }
};

TEST_F(RewardedVideoTest, TheCashOfferPaysFiveHundredForAFinishedFilmAndCloses) {
    StartGame();
    UntilAFilmIsReady();
    const float cash = Amount(NuvInAppsCurrencyName::CASH);
    Tap(kCashButton);
    ASSERT_TRUE(Shown(kCashOffer));
    Tap(std::string(kCashOffer) + "/ButtonWatchVideo");
    Frames(2);
    EXPECT_FALSE(StationHudDrawn()) << "the film covers the whole screen";
    WatchTo(16);
    EXPECT_FLOAT_EQ(Amount(NuvInAppsCurrencyName::CASH), cash + 500);
    EXPECT_FALSE(Shown(kCashOffer));
    EXPECT_TRUE(StationHudDrawn());
}

TEST_F(RewardedVideoTest, ASkippedFilmPaysNothingAndLeavesTheOfferOpen) {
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
    NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, 0);
    Tap(engine::FindObjectOfType<DeppartButton>()->gameObject());
    Frames(2);
    ASSERT_TRUE(Shown(kFuelOffer)) << "an empty departure opens the fuel panel";
    Tap(std::string(kFuelOffer) + "/ButtonWatchVideo");
    WatchTo(16);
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
    Frames(5);
    EXPECT_EQ(engine::FindObjectOfType<MiniMapNoMoneyBhehaviour>()->messageText->text,
              NuvInAppsManager::kNoVideoMessage);
    WatchTo(16);
    EXPECT_FLOAT_EQ(Amount(NuvInAppsCurrencyName::CASH), cash);
}

TEST_F(RewardedVideoTest, APaidDepartureAsksForAFullScreenAdAndAFreeOneDoesNot) {
    StartGame();
    UntilAFilmIsReady();
    std::vector<bool> requests;
    NuvTools::Ads()->onFullAdRequested.Add(this,
                                           [&](NuvInAppsCurrencyName currency, float, bool shown) {
                                               EXPECT_EQ(currency, NuvInAppsCurrencyName::EMPTY);
                                               requests.push_back(shown);
                                           });
    Tap(engine::FindObjectOfType<DeppartButton>()->gameObject());
    Frames(2);
    NuvTools::Ads()->onFullAdRequested.Remove(this);
    EXPECT_EQ(requests, std::vector<bool>{false})
        << "the first interstitial after launch is skipped";
}

}  // namespace
}  // namespace free_play_testing
