#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/free_play/autopilot_session.h"
#include "content/free_play/free_play_world.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The station before `city` in path order: where a convoy running against the path gets next.
std::string StationBefore(Cities city) {
    const std::vector<RailwayStation>& stations = PackagedFreePlayWorld()->world.layout.stations;
    for (size_t i = 0; i < stations.size(); ++i)
        if (stations[i].city == city)
            return ToString(stations[(i + stations.size() - 1) % stations.size()].city);
    return "";
}

TEST_F(GameTest, TheAutopilotDrivesTwoLegsFromAFreshGame) {
    engine::SceneManager::LoadScene(kStartSceneIndex);
    std::ostringstream out;
    ASSERT_EQ(RunAutopilot(runtime, {2, "", 1800, {}}, out), 0) << out.str();
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 5u) << out.str();
    // The first departure is paid from the ten fuel of a new game; the arrival gives one back.
    EXPECT_EQ(lines[0], "depart New_York fuel=9");
    std::string first = StationBefore(Cities::New_York);
    std::smatch arrival;
    const std::regex arrive("arrive (\\w+) fuel=(\\d+) t=(\\d+\\.\\d)");
    ASSERT_TRUE(std::regex_match(lines[1], arrival, arrive)) << lines[1];
    EXPECT_EQ(arrival[1], first);
    EXPECT_EQ(arrival[2], "10");
    float t1 = std::stof(arrival[3]);
    // Leaving again with the same train costs nothing.
    EXPECT_EQ(lines[2], "depart " + first + " fuel=10");
    ASSERT_TRUE(std::regex_match(lines[3], arrival, arrive)) << lines[3];
    EXPECT_EQ(arrival[1], StationBefore(*ParseCities(first)));
    EXPECT_GT(std::stof(arrival[3]), t1);
    EXPECT_EQ(lines[4], "done 2 legs");
    EXPECT_EQ(engine::prefs::GetString(keys::kLastStation), StationBefore(*ParseCities(first)));
}

struct CarouselCase {
    const char* train;
    Train::TrainModels model;
};

class AutopilotCarouselTest : public GameTest,
                              public ::testing::WithParamInterface<CarouselCase> {};

TEST_P(AutopilotCarouselTest, TheAutopilotTakesTheTrainItIsToldToThroughTheCarousel) {
    engine::SceneManager::LoadScene(kStartSceneIndex);
    std::ostringstream out;
    ASSERT_EQ(RunAutopilot(runtime, {1, GetParam().train, 1800, {}}, out), 0) << out.str();
    auto* controller = engine::FindObjectOfType<MenuController>();
    EXPECT_EQ(controller->SelectedTrain().model, GetParam().model);
    EXPECT_EQ(engine::prefs::GetString(keys::kLastConvoy), GetParam().train);
    EXPECT_EQ(Lines(out.str()).back(), "done 1 legs");
}

// The Vortan's card is in sight at the start; the 4268's, the last one, is not: the autopilot
// turns the carousel to it.
INSTANTIATE_TEST_SUITE_P(Trains, AutopilotCarouselTest,
                         ::testing::Values(CarouselCase{"VORTAN", Train::TrainModels::VORTAN},
                                           CarouselCase{"4268", Train::TrainModels::_4268}));

}  // namespace
}  // namespace free_play_testing
