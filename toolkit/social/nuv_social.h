#pragma once
// Leaderboards and player identity, kept locally: one leaderboard with a placeholder entry for the
// player, default name and avatar, and the spend flag read from the store that turns
// interstitials off. Nothing talks to a leaderboard platform: sign-in, score reports and the
// platform's own leaderboard view do nothing.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "toolkit/nuv_build_config.h"

namespace railmoor {

enum class NuvLeaderBoardID : int32_t { DEFAULT_HIGH_SCORE = 0 };

struct NuvLeaderBoardData {
    NuvLeaderBoardID leaderBoardID;
    std::string iOSFreeLeaderBoard, iOSPaidLeaderBoard, macOSLeaderBoard, gPlayLeaderBoard;
    int32_t maxLoadedScores;
};

struct NuvLeaderBoardConfig {
    static const std::array<NuvLeaderBoardData, 1>& LEADERBOARDS();
};

struct NuvSocialScore {
    static constexpr int32_t kNoRank = 2147483647;
    std::string userID;
    std::string safeUserID;
    engine::SpritePtr userImage;
    std::string userName;
    NuvLeaderBoardID leaderBoardID = NuvLeaderBoardID::DEFAULT_HIGH_SCORE;
    std::string score_formatted = "0";
    int64_t score_number = 0;
    int32_t rank = kNoRank;
    std::string date;
    bool mySelf = false;
};

// What a leaderboard platform hands over for one score.
struct PlatformScore {
    std::string formattedValue;
    int64_t value = 0;
    std::string date;
    int32_t rank = NuvSocialScore::kNoRank;
    std::string userID;
};

class NuvSocial : public engine::Component {
  public:
    engine::SpritePtr userAvatar;
    std::string userName;
    std::string safeUserID;
    engine::SpritePtr appleDefaultAvatar;
    engine::SpritePtr googleDefaultAvatar;
    bool spendProbability = false;
    bool userIsLoggedIn = false;
    engine::Event<engine::SpritePtr, std::string> onUpdatedSocialInformation{
        "onUpdatedSocialInformation"};
    engine::Event<> onUpdatedLeaderboardInformation{"onUpdatedLeaderboardInformation"};
    std::map<NuvLeaderBoardID, std::vector<NuvSocialScore>> allScores;
    std::vector<std::string> allUsers;
    // The platform the game is built for; the toolkit's build target unless a test says otherwise.
    NuvPlatformTarget platform = NuvBuildConfig::BUILD_PLATFORM;

    NuvSocial();
    void AwakeCustom();
    // The player's choice of no full-screen ads after departures, kept in the store.
    void SetSpendProbability(bool noInterstitials);
    void Login() {}
    void Logout() {}
    void ReportScore(int64_t, NuvLeaderBoardID) {}
    void UpdateUserStats() {}
    void LoadScoreTable() {}
    void ShowLeaderboard(NuvLeaderBoardID leaderBoardID, bool showAllLeaderboards);
    std::string GetUserName() const;
    std::string GetUserID();
    engine::SpritePtr GetUserAvatar() const;
    void NotifyUsernameAndAvatar(engine::SpritePtr avatar, const std::string& name);
    NuvSocialScore GetEmptyUser() const;
    void AddScoreToLeaderboard(NuvLeaderBoardID leaderBoardID, const PlatformScore& score,
                               const std::string& localUserID);
    std::vector<NuvSocialScore> GetScores(NuvLeaderBoardID leaderBoardID) const;
    NuvSocialScore GetUserHighScore(NuvLeaderBoardID leaderBoardID) const;
    std::string GetPlatformLeaderBoardID(NuvLeaderBoardID leaderBoardID) const;
    static std::string RemoveSpecialCharacters(const std::string& text);
    // The date format of score entries, in UTC.
    static std::string FormatDate(int64_t secondsSinceEpoch);
    bool WantsFixedUpdate() const override { return false; }

  private:
    bool OnPhonePlatform() const;
};

}  // namespace railmoor
