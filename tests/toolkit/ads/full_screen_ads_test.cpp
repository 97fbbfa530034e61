// Full-screen ads: which requests show a film, what a film pays, and what happens with none.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "tests/toolkit/ads/ads_fixture.h"
#include "toolkit/ads/ad_bridge.h"
#include "toolkit/ads/house_film.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/pref_keys.h"

using namespace railmoor;

namespace {

using Currency = NuvInAppsCurrencyName;
using ads_test::AdsTest;

// Tests compare this balance before and after an ad, so they need not know what a new player
// starts with.
float Amount(Currency currency) {
    return NuvTools::Billing()->GetCurrencyAmount(currency);
}

// Can be null when no network object exists, which is why the result is asserted before its first
// use.
HouseAdNetwork* House() {
    return engine::FindObjectOfType<HouseAdNetwork>();
}

// Ads() is deliberately not called here, so nothing has created the bridge. The rect starts with
// height 4, which shows that a failed query clears it.
TEST_F(AdsTest, BeforeTheBridgeStartsEveryOperationAnswersFalse) {
    EXPECT_FALSE(AdBridge::awaked());
    engine::Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(BridgeBannerAd::GetCurrentBannerDimensions(rect));
    EXPECT_EQ(rect.height, 0);
    EXPECT_FALSE(BridgeIncentivizedAd::IsAvailable());
    EXPECT_FALSE(BridgeInterstitialAd::IsAvailable());
    BridgeIncentivizedAd::Show();  // nothing to reach, nothing happens
}

// Interstitial requests alternate between no film and film. After the third request the next one
// would show a film, but a rewarded film comes in between, and the request after it is refused
// like a first one.
TEST_F(AdsTest, OnlyEverySecondInterstitialRequestShowsAFilmAndARewardedOneResetsTheTurn) {
    UntilFilmsAreReady();
    EXPECT_FALSE(Ads().ShowFullAd(Currency::EMPTY, 1)) << "the first departure after launch";
    EXPECT_TRUE(Ads().ShowFullAd(Currency::EMPTY, 1));
    ASSERT_NE(House(), nullptr);
    EXPECT_TRUE(House()->filmPlaying());
    // A film lasts 15 seconds, so 16 see it through to its end.
    RunFor(16);
    EXPECT_FALSE(House()->filmPlaying());
    EXPECT_FALSE(Ads().ShowFullAd(Currency::EMPTY, 1));
    RunFor(4);  // the placement loads again
    EXPECT_TRUE(Ads().ShowFullAd(Currency::FUEL, 1));
    RunFor(16);
    EXPECT_FALSE(Ads().ShowFullAd(Currency::EMPTY, 1)) << "the rewarded film reset the turn";
}

TEST_F(AdsTest, TheSpendFlagTurnsInterstitialsOffButNotRewardedFilms) {
    // Written before the hub is first used. The store is in memory and opened anew by SetUp, so
    // the flag does not reach other tests.
    engine::prefs::SetInt(keys::kNuvSocialSpendProbability, 1);
    UntilFilmsAreReady();
    // Four requests cover both turns twice, so the refusals cannot come from the alternation
    // alone.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Ads().ShowFullAd(Currency::EMPTY, 1));
    EXPECT_TRUE(Ads().ShowFullAd(Currency::CASH, 500));
}

// One film and its outcome. An empty ending forces no result: the film plays out by itself and
// must pay like a forced Finished.
struct RewardCase {
    Currency currency;
    float amount;
    std::optional<AdShowResult> ending;
    float expectedGain;
};

class RewardTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, AFinishedFilmPaysExactlyItsRewardAndASkippedOrFailedOneNothing) {
    const RewardCase c = GetParam();
    HouseAdNetwork::Settings().forcedResult = c.ending;
    UntilFilmsAreReady();
    const float before = Amount(c.currency);
    NuvInAppsCurrencyName heard = Currency::EMPTY;
    // heard starts as EMPTY, so it also shows that the event stays silent when nothing is paid.
    Ads().onRewardedCompleted.Add(this, [&](Currency currency, float) { heard = currency; });
    ASSERT_TRUE(Ads().ShowFullAd(c.currency, c.amount));
    RunFor(16);
    EXPECT_FLOAT_EQ(Amount(c.currency), before + c.expectedGain);
    EXPECT_EQ(heard, c.expectedGain > 0 ? c.currency : Currency::EMPTY);
    // The listener refers to a local variable, so it is removed before that variable goes out of
    // scope.
    Ads().onRewardedCompleted.Remove(this);
}

INSTANTIATE_TEST_SUITE_P(
    Films, RewardTest,
    ::testing::Values(RewardCase{Currency::FUEL, 1, AdShowResult::Finished, 1},
                      RewardCase{Currency::CASH, 500, AdShowResult::Finished, 500},
                      RewardCase{Currency::CASH, 500, std::nullopt, 500},
                      RewardCase{Currency::CASH, 500, AdShowResult::Skipped, 0},
                      RewardCase{Currency::FUEL, 1, AdShowResult::Failed, 0}));

TEST_F(AdsTest, ARewardedRequestWithNoFilmReadyPromisesNothingAndKeepsTheBanner) {
    HouseAdNetwork::Settings().fillRate = 0;
    UntilFilmsAreReady();
    Ads().ShowBanner();
    const float fuel = Amount(Currency::FUEL);
    EXPECT_FALSE(Ads().ShowFullAd(Currency::FUEL, 1));
    EXPECT_FALSE(Ads().interstitialCanvas->activeSelf());
    EXPECT_TRUE(Ads().bannerCanvas->activeSelf());
    // Longer than a whole film, so a reward paid late would still be caught.
    RunFor(20);
    EXPECT_FLOAT_EQ(Amount(Currency::FUEL), fuel);
}

TEST_F(AdsTest, AnInterstitialWithNoFilmShowsTheGamesOwnPanelWhichClosesItself) {
    HouseAdNetwork::Settings().fillRate = 0;
    UntilFilmsAreReady();
    // Uses up the turn that shows nothing; the request after it is the one that may open the
    // panel.
    Ads().ShowFullAd(Currency::EMPTY, 1);
    EXPECT_TRUE(Ads().ShowFullAd(Currency::EMPTY, 1));
    EXPECT_TRUE(Ads().interstitialCanvas->activeSelf());
    EXPECT_FALSE(Ads().bannerCanvas->activeSelf()) << "the banner hides for a full-screen ad";
    RunFor(NuvAds::kOwnPanelSeconds + 0.5f);
    EXPECT_FALSE(Ads().interstitialCanvas->activeSelf());
    EXPECT_TRUE(Ads().bannerCanvas->activeSelf()) << "and comes back when it closes";
}

// The game's time scale is 0 during the film, yet its countdown goes on, so it must not depend on
// scaled time.
TEST_F(AdsTest, AFilmHoldsTheGameOffersSkipAfterFiveSecondsAndGivesTheTimeBack) {
    UntilFilmsAreReady();
    ASSERT_TRUE(Ads().ShowFullAd(Currency::CASH, 500));
    HouseFilm* film = House()->film();
    ASSERT_NE(film, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Calls Skip directly instead of through the button, to show that the film itself refuses and
    // does not rely on the button being hidden.
    film->Skip();
    EXPECT_TRUE(House()->filmPlaying()) << "no skipping in the first five seconds";
    RunFor(2);
    EXPECT_EQ(film->countdownText(), "AD  13");
    EXPECT_FALSE(film->skipButton()->gameObject().activeSelf());
    // 2 + 3.2 = 5.2 seconds, just past the point where skipping is allowed.
    RunFor(3.2f);
    ASSERT_TRUE(film->skipButton()->gameObject().activeSelf());
    const float cash = Amount(Currency::CASH);
    film->skipButton()->onClick.Invoke();
    runtime.Frame(0.1);
    EXPECT_FALSE(House()->filmPlaying());
    EXPECT_FLOAT_EQ(Amount(Currency::CASH), cash) << "a skipped film pays nothing";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
