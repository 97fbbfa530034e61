// Where the mail bags lie after a departure comes from the game's seeded random source.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_random.h"
#include "game/menus/railway_controller.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

class MailBagsTest : public GameTest {
  protected:
    // A whole run from the start scene with the random source seeded, to the first departure;
    // the names of the two places the bags were laid on.
    std::pair<std::string, std::string> BagsOfASeededRun(uint32_t seed) {
        engine::SeedGameRandom(seed);
        engine::SceneManager::LoadScene(kStartSceneIndex);
        Frames(1);
        StartGame();
        Tap("StationHUD/DeppartButton");
        auto* controller = engine::FindObjectOfType<MenuController>();
        for (int i = 0; i < 600 && !controller->gameHud->activeInHierarchy(); ++i)
            Frames(1);
        auto* rails = engine::FindObjectOfType<RailwayController>();
        EXPECT_NE(rails->bag01, nullptr);
        EXPECT_NE(rails->bag02, nullptr);
        if (!rails->bag01 || !rails->bag02)
            return {};
        return {rails->bag01->transform().parent()->gameObject().name() + " " +
                    std::to_string(rails->posFrom01),
                rails->bag02->transform().parent()->gameObject().name() + " " +
                    std::to_string(rails->posFrom02)};
    }
};

TEST_F(MailBagsTest, RunsWithTheSameSeedLayTheSameBags) {
    std::vector<std::pair<std::string, std::string>> bags;
    for (uint32_t seed : {7u, 7u, 8u})
        bags.push_back(BagsOfASeededRun(seed));
    EXPECT_EQ(bags[0], bags[1]);
    EXPECT_NE(bags[0], bags[2]) << "another seed, other places";
    EXPECT_NE(bags[0].first, bags[0].second) << "two different places";
}

}  // namespace
}  // namespace free_play_testing
