// The hub's smaller services: leaderboards kept locally, notifications that are only built, the
// store and mail links, the back key on a close button, and the recording that never records.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/url_opener.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"
#include "toolkit/services/nuv_button_close_invoke.h"
#include "toolkit/services/nuv_local_notification.h"
#include "toolkit/services/nuv_rec_game_play.h"
#include "toolkit/services/nuv_store_helpers.h"
#include "toolkit/social/nuv_social.h"

using namespace railmoor;

namespace {

// Swaps the system's URL opener for a recorder, so links requested by the services end up in
// `opened` and no browser or mail program starts.
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::prefs::OpenInMemory();
        RegisterNuvToolsTemplate();
        engine::Application::SetURLOpener([this](std::string_view url) {
            // Copied into a string, because a string_view does not keep its text alive after the
            // call.
            opened.emplace_back(url);
            return true;
        });
    }
    // The opener holds `this` and writes to `opened`, so it must be detached before the fixture is
    // destroyed.
    void TearDown() override { engine::Application::SetURLOpener(nullptr); }
    engine::Runtime runtime;
    std::vector<std::string> opened;
};

TEST_F(ServicesTest, TheLeaderboardHoldsAPlaceholderForThePlayerUntilAScoreArrives) {
    NuvSocial& social = *NuvTools::Social();
    EXPECT_FALSE(social.spendProbability);
    const NuvSocialScore best = social.GetUserHighScore(NuvLeaderBoardID::DEFAULT_HIGH_SCORE);
    EXPECT_EQ(best.score_formatted, "Loading...");
    EXPECT_EQ(best.rank, NuvSocialScore::kNoRank);
    EXPECT_TRUE(best.mySelf);
    // Checks only the shape of the time stamp, since the placeholder's date is not fixed.
    EXPECT_TRUE(std::regex_match(best.date, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
    EXPECT_EQ(social.GetUserID(), "Player");
    EXPECT_EQ(social.safeUserID, "Player");

    // The score's own user ID equals the ID passed as second argument, which marks the entry as
    // the player's own.
    social.AddScoreToLeaderboard(NuvLeaderBoardID::DEFAULT_HIGH_SCORE,
                                 {"1,200", 1200, "2026-12-24T10:00:00Z", 3, "G:123"}, "G:123");
    // The colon is replaced by an underscore in the safe form, while the list of users further
    // down keeps the ID as it came.
    EXPECT_EQ(social.safeUserID, "G_123");
    // The new score joins the placeholder and does not replace it, hence two entries.
    EXPECT_EQ(social.GetScores(NuvLeaderBoardID::DEFAULT_HIGH_SCORE).size(), 2u);
    EXPECT_EQ(social.allUsers, std::vector<std::string>{"G:123"});
    EXPECT_EQ(social.GetPlatformLeaderBoardID(NuvLeaderBoardID::DEFAULT_HIGH_SCORE),
              std::string(NuvBuildConfig::ANDROID_LEADERBOARD_ID));
    EXPECT_EQ(NuvSocial::FormatDate(0), "1970-01-01T00:00:00Z") << "UTC, as the Z says";
}

TEST_F(ServicesTest, TheStoredSpendFlagIsReadAtStart) {
    // Has to be stored before the first accessor call, because that call starts the hub and the
    // flag is read then.
    engine::prefs::SetInt(keys::kNuvSocialSpendProbability, 1);
    EXPECT_TRUE(NuvTools::Social()->spendProbability);
}

TEST_F(ServicesTest, NotificationsAreBuiltAndNeverShown) {
    NuvLocalNotification& notes = *NuvTools::LocalNotification();
    const int32_t id = notes.Send(std::chrono::seconds(5), "Title", "Body", {1, 0, 0, 1},
                                  NuvLocalNotification::NotificationIcon::Star);
    // The returned ID is the one in the parameters just built, which is how a caller can refer to
    // the notification later.
    EXPECT_EQ(notes.lastParams().Id, id);
    EXPECT_EQ(notes.lastParams().Ticker, "Body");
    EXPECT_EQ(notes.lastParams().LargeIcon, "");
    // Builds a new set of parameters over the last one, so lastParams() now describes this
    // notification and not the one from Send.
    notes.ScheduleNormal();
    EXPECT_EQ(notes.lastParams().LargeIcon, "app_icon");
    EXPECT_EQ(NuvLocalNotification::ColotToInt({1, 0, 0, 1}), 0xFF0000);
    // Packed as red, green, blue with eight bits each: 0.6 x 255 = 153 = 0x99, and 1 gives 0xFF.
    // The alpha of 0.2 leaves no trace in the result.
    EXPECT_EQ(NuvLocalNotification::ColotToInt({0, 0.6f, 1, 0.2f}), 0x0099FF);
    EXPECT_EQ(NuvLocalNotification::ColotToInt({2, -1, 0, 1}), 0xFF0000) << "channels clamp";
    EXPECT_EQ(
        NuvLocalNotification::GetSmallIconName(NuvLocalNotification::NotificationIcon::Message),
        "anp_message");
}

TEST_F(ServicesTest, StorePagesOpenOnTheirTargetsOnlyAndTheMailSubjectIsEscaped) {
    // The first two calls use targets without a page of that kind, so nothing may reach the
    // opener.
    NuvRateApp::StartRateApp(NuvPlatformTarget::HTML5_WebGL);
    NuvMoreGames::ShowMoreGames(NuvPlatformTarget::Windows_Store);
    EXPECT_TRUE(opened.empty());
    NuvRateApp::StartRateApp(NuvPlatformTarget::Android_GooglePlay);
    NuvMoreGames::ShowMoreGames(NuvPlatformTarget::Apple_iOS);
    NuvRateApp::SendEmail(NuvPlatformTarget::Android_GooglePlay);
    // An assertion, because the lines below index three entries and would read past the end if one
    // were missing.
    ASSERT_EQ(opened.size(), 3u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(opened[0].rfind("https://play.google.com/", 0), 0u);
    EXPECT_EQ(opened[1].rfind("https://apps.apple.com/developer/", 0), 0u);
    EXPECT_EQ(NuvRateApp::FeedbackSubject(NuvPlatformTarget::Android_GooglePlay),
              "[REVIEW] Railmoor - Android GooglePlay - 1.0.3(10326)");
    EXPECT_NE(opened[2].find("?subject=%5BREVIEW%5D%20Railmoor%20-%20Android%20GooglePlay"),
              std::string::npos);
    // In a mailto address a plus sign stands for itself, so spaces have to be sent as %20 or the
    // subject would show pluses.
    EXPECT_EQ(opened[2].find('+'), std::string::npos);
    // The ampersand has to be escaped too, as a bare one would end the subject and begin another
    // field.
    EXPECT_EQ(NuvRateApp::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
}

TEST_F(ServicesTest, OnlyWebAndMailAddressesWithoutBlanksAreOpened) {
    // The scheme decides first: file, javascript and market are refused. An https address is
    // refused as well if it holds a space or a line break, and so is an empty one.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b",
                            "https://x\n--flag", "market://details?id=x", ""}) {
        EXPECT_FALSE(engine::Application::OpenURL(bad)) << bad;
    }
    // The recorder saw nothing, so the refusal comes before the opener is called.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(engine::Application::OpenURL("mailto:a@b.example?subject=x"));
}

TEST_F(ServicesTest, TheBackKeyPressesTheCloseButtonOncePerPress) {
    engine::GameObject* object = engine::CreateGameObject("Close");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<NuvButtonCloseInvoke>();
    int clicks = 0;
    button->onClick.AddListener(this, [&] { ++clicks; });
    // Gives the new components a frame to start before the key goes down.
    runtime.Frame(0.02);
    engine::Input::SetKey(NuvButtonCloseInvoke::kBackKey, true);
    // The key stays down for ten frames. Reacting to the held state would give ten clicks, so only
    // the change from up to down may count; the frame after the release shows that letting go adds
    // none.
    for (int i = 0; i < 10; ++i)
        runtime.Frame(0.02);
    engine::Input::SetKey(NuvButtonCloseInvoke::kBackKey, false);
    runtime.Frame(0.02);
    EXPECT_EQ(clicks, 1) << "held for ten frames";
}

TEST_F(ServicesTest, TheRecordingButtonHidesOrDisablesItselfAsRecordingIsUnavailable) {
    NuvTools::Instance();
    engine::GameObject* hidden = engine::CreateGameObject("RecordHidden");
    hidden->AddComponent<engine::Button>();
    hidden->AddComponent<NuvRecGamePlayButton>();
    engine::GameObject* disabled = engine::CreateGameObject("RecordDisabled");
    // Kept inactive while it is put together, so the style is already DISABLE_BUTTON when the
    // component first wakes. The other button keeps the default style, which hides its whole
    // object.
    disabled->SetActive(false);
    auto* button = disabled->AddComponent<engine::Button>();
    disabled->AddComponent<NuvRecGamePlayButton>()->ifRecodingNotSupported =
        NuvRecGamePlayButton::ButtonStyle::DISABLE_BUTTON;
    disabled->SetActive(true);
    runtime.Frame(0.02);
    EXPECT_FALSE(hidden->activeSelf());
    // With this style the object stays visible and only its button stops reacting.
    EXPECT_TRUE(disabled->activeSelf());
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(NuvTools::RecordGameplay()->RecordingAvailable());
}

}  // namespace
