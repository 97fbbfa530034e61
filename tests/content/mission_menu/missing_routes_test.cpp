/*
 * Checks how the mission menu copes when route files are absent. The fixture builds a temporary
 * resource tree out of symbolic links, leaves chosen files out and makes it the resource root
 * before the menu opens. The test then reads the result from the planner's title, the visible
 * buttons and the captured log. The root is process-wide state, so the destructor puts the
 * packaged one back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "mission_menu_fixture.h"

namespace mission_menu_testing {
namespace {

namespace fs = std::filesystem;

// The packaged assets with LS08's route files from 3 on gone and VIS's folder gone: links to
// everything else, so the world and every other train read as shipped.
class MissingRoutesTest : public MissionMenuTest {
  protected:
    // The packaged root is kept first, as it is both the source of the links and what the
    // destructor restores. Clearing the folder matters because creating a link fails where one
    // already exists.
    MissingRoutesTest() : packaged(engine::Resources::Root()) {
        fs::remove_all(root);
        fs::create_directories(root / "Missions" / "LS08");
        for (const fs::directory_entry& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "Missions")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(packaged / "Missions")) {
            const std::string key = entry.path().filename().string();
            // LS08 already exists as a real folder that gets its links one by one, and VIS is left
            // out altogether.
            if (key != "LS08" && key != "VIS")
                fs::create_directory_symlink(entry.path(), root / "Missions" / key);
        }
        // Links 0.txt, 1.txt and 2.txt, so the first gap is at 3.
        for (int n = 0; n < 3; ++n) {
            const std::string file = std::to_string(n) + ".txt";
            fs::create_symlink(packaged / "Missions" / "LS08" / file,
                               root / "Missions" / "LS08" / file);
        }
        // Comes last, so nothing is read from a half-built tree.
        engine::Resources::SetRoot(root);
    }
    // The root goes back before its folder disappears. Removing the tree deletes the links
    // themselves and does not follow them into the packaged assets.
    ~MissingRoutesTest() override {
        engine::Resources::SetRoot(packaged);
        fs::remove_all(root);
    }

    const fs::path packaged;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path root =
        fs::temp_directory_path() / ("railmoor-missing-routes-" + std::to_string(::getpid()));
};

TEST_F(MissingRoutesTest, ATrainKeepsTheRoutesBeforeAMissingFileAndOneWithoutFilesHasNone) {
    // Capturing starts before the menu opens, so lines logged during loading count too.
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #1 of 3");
    // Two presses reach route 3, and the other three must leave it there.
    for (int i = 0; i < 5; ++i)
        Controller()->OnRightButtonClick();
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #3 of 3") << "the last route read";
    EXPECT_EQ(log.Count("Missions/LS08/3"), 1) << "one line names the missing file";

    Tap(Ui("TrainStrip/TrainScroll/Viewport/TrainScrollContent/VIS"));
    EXPECT_EQ(PlannerTitle(), "Travel Planner - NO ROUTES FOR THIS TRAIN");
    EXPECT_FALSE(Shown(Ui("DepartNowButton")));
    EXPECT_FALSE(Shown(Ui("TravelPlanner/ButtonNextRoute")));
    // The button is hidden, so the handler is called directly: it has to refuse by itself.
    Controller()->OnDepartNowButtonClick();
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::main_menu);
    EXPECT_EQ(log.Count("Missions/VIS/0"), 1);
}

}  // namespace
}  // namespace mission_menu_testing
