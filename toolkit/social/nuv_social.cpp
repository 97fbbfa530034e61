/*
 * Keeps scores per board in memory and answers questions about the player, with defaults where
 * nothing is known. AwakeCustom seeds the board with a placeholder and reads the stored switches;
 * AddScoreToLeaderboard then appends the entries that GetScores and GetUserHighScore read. Scores
 * and user ids live only in this object, while the spend choice also goes to the preferences.
 */
#include "toolkit/social/nuv_social.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/prefs/preferences.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

// Replaces each colon, so "a:b" becomes "a_b"; other characters stay as they are.
std::string SafeId(std::string id) {
    std::replace(id.begin(), id.end(), ':', '_');
    return id;
}

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

const std::array<NuvLeaderBoardData, 1>& NuvLeaderBoardConfig::LEADERBOARDS() {
    // Built once, on the first call. The values are matched to the fields by position, and four
    // neighbours are strings, so reordering the struct would swap them without a compile error.
    static const std::array<NuvLeaderBoardData, 1> boards{{{
        NuvLeaderBoardID::DEFAULT_HIGH_SCORE,
        std::string(NuvBuildConfig::PACKAGE_IDENTIFIER),
        std::string(NuvBuildConfig::PACKAGE_IDENTIFIER),
        std::string(NuvBuildConfig::PACKAGE_IDENTIFIER),
        std::string(NuvBuildConfig::ANDROID_LEADERBOARD_ID),
        5,
    }}};
    return boards;
}

NuvSocial::NuvSocial() {
    // AwakeCustom schedules the call by this text, so the two spellings must agree.
    RegisterMethod("Login", [this] { Login(); });
}

bool NuvSocial::OnPhonePlatform() const {
    return platform == NuvPlatformTarget::Android_GooglePlay ||
           platform == NuvPlatformTarget::Apple_iOS;
}

void NuvSocial::AwakeCustom() {
    allScores.clear();
    // The placeholder copies the name and avatar as they are now; later changes to them don't
    // reach this entry.
    allScores[NuvLeaderBoardID::DEFAULT_HIGH_SCORE] = {GetEmptyUser()};
    spendProbability = engine::prefs::GetInt(keys::kNuvSocialSpendProbability) == 1;
    if (engine::prefs::GetInt(keys::kNuvSocialStopAskAutoLogin) == 0 && OnPhonePlatform())
        Invoke("Login", 1.5f);
}

// Member and store are updated together, so the choice holds at once and AwakeCustom reads it back
// as 1 or 0.
void NuvSocial::SetSpendProbability(bool noInterstitials) {
    spendProbability = noInterstitials;
    engine::prefs::Action choice;
    engine::prefs::SetInt(keys::kNuvSocialSpendProbability, noInterstitials ? 1 : 0);
}

void NuvSocial::ShowLeaderboard(NuvLeaderBoardID, bool) {
    // No platform here: its local user is never signed in, so this only asks to sign in.
    if (OnPhonePlatform() && !userIsLoggedIn)
        Login();
}

// On a phone platform an unset name is returned empty; elsewhere it becomes "Player".
std::string NuvSocial::GetUserName() const {
    if (!userName.empty())
        return userName;
    return OnPhonePlatform() ? userName : "Player";
}

// Not const, since the default is stored on first use; AddScoreToLeaderboard replaces it once the
// player's own score arrives.
std::string NuvSocial::GetUserID() {
    if (safeUserID.empty())
        safeUserID = "Player";
    return safeUserID;
}

// On a phone platform the result can be null; other platforms fall back to the default avatar.
engine::SpritePtr NuvSocial::GetUserAvatar() const {
    if (userAvatar)
        return userAvatar;
    return OnPhonePlatform() ? userAvatar : googleDefaultAvatar;
}

void NuvSocial::NotifyUsernameAndAvatar(engine::SpritePtr avatar, const std::string& name) {
    if (!OnPhonePlatform() || !onUpdatedSocialInformation.HasSubscribers())
        return;
    // Only a missing avatar changes userAvatar; one passed in goes to the subscribers without
    // being kept.
    if (!avatar) {
        avatar = googleDefaultAvatar;
        userAvatar = avatar;
    }
    onUpdatedSocialInformation.Raise(avatar, name);
}

std::string NuvSocial::FormatDate(int64_t secondsSinceEpoch) {
    // Written in UTC, so the trailing "Z" says what it is.
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    // gmtime_r writes into the local struct instead of shared static storage. Second 0 gives
    // 1970-01-01T00:00:00Z, 20 characters, well within the buffer.
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

NuvSocialScore NuvSocial::GetEmptyUser() const {
    NuvSocialScore entry;
    entry.score_formatted = "Loading...";
    entry.score_number = 0;
    entry.date = FormatDate(Now());
    entry.rank = NuvSocialScore::kNoRank;
    entry.userID = GetUserName();
    entry.userName = GetUserName();
    entry.userImage = GetUserAvatar();
    // Marks the placeholder as the player's own, which is what GetUserHighScore looks for.
    entry.mySelf = true;
    return entry;
}

void NuvSocial::AddScoreToLeaderboard(NuvLeaderBoardID leaderBoardID, const PlatformScore& score,
                                      const std::string& localUserID) {
    NuvSocialScore entry;
    entry.score_formatted = score.formattedValue;
    entry.score_number = score.value;
    entry.date = score.date;
    entry.rank = score.rank;
    entry.userID = score.userID;
    entry.safeUserID = SafeId(score.userID);
    entry.leaderBoardID = leaderBoardID;
    entry.userName = "Player";
    // An empty local id means the player is unknown, so it must not match a score that has no user
    // id either.
    if (!localUserID.empty() && entry.userID == localUserID) {
        entry.mySelf = true;
        safeUserID = entry.safeUserID;
    }
    // Indexing creates the list if the board has none yet. Entries keep arrival order, and two
    // scores of one user give two entries here but one id in allUsers.
    allScores[leaderBoardID].push_back(entry);
    if (std::find(allUsers.begin(), allUsers.end(), entry.userID) == allUsers.end())
        allUsers.push_back(entry.userID);
}

std::vector<NuvSocialScore> NuvSocial::GetScores(NuvLeaderBoardID leaderBoardID) const {
    auto it = allScores.find(leaderBoardID);
    // Returns a copy, so callers can sort or trim it freely; an unknown board gives an empty list
    // without being added to the map.
    return it == allScores.end() ? std::vector<NuvSocialScore>{} : it->second;
}

// The first entry marked as the player's own is taken, in list order. Without one, a fresh
// placeholder is returned, so callers need no failure case.
NuvSocialScore NuvSocial::GetUserHighScore(NuvLeaderBoardID leaderBoardID) const {
    auto it = allScores.find(leaderBoardID);
    if (it != allScores.end())
        for (const NuvSocialScore& entry : it->second)
            if (entry.mySelf)
                return entry;
    return GetEmptyUser();
}

std::string NuvSocial::GetPlatformLeaderBoardID(NuvLeaderBoardID leaderBoardID) const {
    for (const NuvLeaderBoardData& board : NuvLeaderBoardConfig::LEADERBOARDS()) {
        if (board.leaderBoardID != leaderBoardID)
            continue;
        if (platform == NuvPlatformTarget::Android_GooglePlay)
            return board.gPlayLeaderBoard;
        if (platform == NuvPlatformTarget::Apple_iOS)
            return board.iOSFreeLeaderBoard;
    }
    // Reached for an unknown board and for platforms other than the two above.
    return {};
}

std::string NuvSocial::RemoveSpecialCharacters(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text must stop here, since substr would throw on npos. Otherwise only the ends are
    // trimmed: "  a b " has first 2 and last 4, so 3 characters remain, "a b".
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace railmoor
