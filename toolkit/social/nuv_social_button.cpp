/*
 * Links two service events to three optional widgets. Waking subscribes with the component's own
 * pointer as the key, and destruction unsubscribes with that same key. The leaderboard event
 * carries no data, so its handler asks the service for the scores, while the identity event
 * delivers the avatar and name directly.
 */
#include "toolkit/social/nuv_social_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/social/nuv_social.h"

namespace railmoor {

NuvSocialButton::NuvSocialButton() {
    RegisterMethod("ShowLeaderboard", [this] { ShowLeaderboard(); });
}

void NuvSocialButton::Awake() {
    // Without a service nothing is subscribed, yet the object is still deactivated below.
    if (NuvSocial* social = NuvTools::Social()) {
        social->onUpdatedLeaderboardInformation.Add(this, [this] { OnLeaderboardUpdated(); });
        social->onUpdatedSocialInformation.Add(this,
                                               [this](engine::SpritePtr avatar, std::string name) {
                                                   OnIdentityUpdated(avatar, name);
                                               });
    }
    gameObject().SetActive(false);
}

void NuvSocialButton::OnDestroy() {
    if (NuvSocial* social = NuvTools::Social()) {
        // The stored lambdas capture this object's pointer, so entries left behind would call into
        // a destroyed component.
        social->onUpdatedLeaderboardInformation.Remove(this);
        social->onUpdatedSocialInformation.Remove(this);
    }
}

void NuvSocialButton::ShowLeaderboard() {
    if (NuvSocial* social = NuvTools::Social())
        social->ShowLeaderboard(NuvLeaderBoardID::DEFAULT_HIGH_SCORE, false);
}

void NuvSocialButton::OnLeaderboardUpdated() {
    NuvSocial* social = NuvTools::Social();
    if (!social)
        return;
    const NuvSocialScore best = social->GetUserHighScore(NuvLeaderBoardID::DEFAULT_HIGH_SCORE);
    // An unranked player leaves the label as it was; a formatted score of 1,200 at rank 3 reads
    // "Score: 1,200 #3".
    if (best.rank != NuvSocialScore::kNoRank && userScore)
        userScore->text = "Score: " + best.score_formatted + " #" + std::to_string(best.rank);
    std::string table = "SCORES:\n";
    for (const NuvSocialScore& entry : social->GetScores(NuvLeaderBoardID::DEFAULT_HIGH_SCORE))
        table += "#" + std::to_string(entry.rank) + " " + entry.userName + " = " +
                 entry.score_formatted + "\n";
    engine::log::Info(table);
}

void NuvSocialButton::OnIdentityUpdated(const engine::SpritePtr& avatar, const std::string& name) {
    // A null avatar keeps the picture already shown.
    if (avatar && userAvatar)
        userAvatar->sprite = avatar;
    if (userName && !NuvSocial::RemoveSpecialCharacters(userName->text).empty())
        userName->text = name;
}

}  // namespace railmoor
