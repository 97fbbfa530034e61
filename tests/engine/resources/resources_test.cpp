/*
 * Checks how resource names turn into text and how templates turn into game objects. The resource
 * tests point the shared root at a temporary folder with a few small files, ask for them by name,
 * and put the old root back at the end. The template tests register a builder function and use a
 * journal of events to see in which order objects are built and woken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "tests/support/recorder.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root is shared by the whole program, so the old one is saved before SetRoot replaces
        // it.
        previous_root = Resources::Root();
        root =
            std::filesystem::temp_directory_path() / ("railmoor-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Missions" / "LS08");
        // The unnamed stream is closed at the end of the statement, so the file is fully written
        // before a test reads it.
        std::ofstream(root / "waypoints.json") << "{\"waypoints\":[]}";
        std::ofstream(root / "Missions" / "LS08" / "0.txt") << "route";
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot(previous_root);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root, previous_root;
};

TEST_F(ResourcesTest, FindsFilesWithOrWithoutTheirExtension) {
    EXPECT_EQ(Resources::LoadText("waypoints"), "{\"waypoints\":[]}");
    EXPECT_EQ(Resources::LoadText("Missions/LS08/0"), "route");
    EXPECT_EQ(Resources::LoadText("Missions/LS08/1"), std::nullopt);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    // The file really exists one level above the root, so the empty result must come from the path
    // being refused and not from a missing file.
    std::ofstream(root.parent_path() / "outside.txt") << "secret";
    EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("/etc/passwd"), std::nullopt);
    std::filesystem::remove(root.parent_path() / "outside.txt");
}

TEST_F(ResourcesTest, RegisteredTextWinsOverFiles) {
    Resources::RegisterText("waypoints", "memory");
    EXPECT_EQ(Resources::LoadText("waypoints"), "memory");
    Resources::UnregisterText("waypoints");
    // The file was only hidden by the registered text and shows again once that is removed.
    EXPECT_EQ(Resources::LoadText("waypoints"), "{\"waypoints\":[]}");
}

TEST(TemplatesTest, InstanceIsBuiltWholeBeforeAnythingWakes) {
    // Declared before the runtime and therefore destroyed after it, so the recorders' journal
    // outlives the runtime.
    std::vector<std::string> journal;
    Runtime runtime;
    Templates::Register("Convoy/TEST_TRAIN", [&journal](GameObject& root) {
        root.AddComponent<testing_support::Recorder>("root", journal);
        GameObject* body = CreateGameObject("Body", &root.transform());
        body->AddComponent<testing_support::Recorder>("body", journal);
        // The builder writes this last, yet it must come first in the journal: adding a component
        // during the build must not wake it.
        journal.push_back("built");
    });
    GameObject* train =
        Templates::Instantiate("Convoy/TEST_TRAIN", Vector3{1, 2, 3}, Quaternion::identity);
    ASSERT_NE(train, nullptr);
    // The object takes the part of the template name after the slash.
    EXPECT_EQ(train->name(), "TEST_TRAIN");
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "root:Awake", "root:OnEnable",
                                                 "body:Awake", "body:OnEnable"}));
    // The body was created without an offset, so its world position equals the position given to
    // the root.
    EXPECT_EQ(train->transform().Find("Body")->position(), (Vector3{1, 2, 3}));
}

TEST(TemplatesTest, UnknownTemplateLogsAndGivesNothing) {
    Runtime runtime;
    LogCapture capture;
    EXPECT_EQ(Templates::Instantiate("Convoy/NOPE"), nullptr);
    EXPECT_TRUE(capture.Contains("Convoy/NOPE"));
}

}  // namespace
