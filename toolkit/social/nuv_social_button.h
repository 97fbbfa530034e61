#pragma once
// The leaderboard button: there is no leaderboard platform, so it hides itself when it wakes; its
// handlers still show the player's best entry and name should a platform ever report them.
#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace railmoor {

class NuvSocialButton : public engine::Component {
  public:
    engine::Text* userName = nullptr;
    engine::Text* userScore = nullptr;
    engine::Image* userAvatar = nullptr;

    NuvSocialButton();
    void Awake() override;
    void OnDestroy() override;
    void ShowLeaderboard();
    void OnLeaderboardUpdated();
    void OnIdentityUpdated(const engine::SpritePtr& avatar, const std::string& name);
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
