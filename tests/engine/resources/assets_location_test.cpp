// A program finds its assets beside itself (a build folder) or under its installed prefix.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/resources/assets_location.h"

namespace {

namespace fs = std::filesystem;

class AssetsLocationTest : public testing::Test {
  protected:
    // The process id keeps test programs that run at the same time out of each other's folders.
    fs::path top = fs::temp_directory_path() / ("railmoor-assets-" + std::to_string(getpid()));
    void TearDown() override { fs::remove_all(top); }
};

// Both folders exist here, so only the order of the search can decide the result.
TEST_F(AssetsLocationTest, TheFolderBesideTheProgramComesFirst) {
    fs::create_directories(top / "bin/assets");
    fs::create_directories(top / "share/railmoor/assets");
    EXPECT_EQ(engine::Resources::AssetsBesideProgram(top / "bin/railmoor"), top / "bin/assets");
}

TEST_F(AssetsLocationTest, AnInstalledProgramFindsItsPrefixDataFolder) {
    fs::create_directories(top / "usr/bin");
    fs::create_directories(top / "usr/share/railmoor/assets");
    // The prefix is the parent of the program's own folder: usr/bin leads to usr and from there to
    // usr/share. The program file itself is not created; its path is enough.
    EXPECT_EQ(engine::Resources::AssetsBesideProgram(top / "usr/bin/railmoor"),
              top / "usr/share/railmoor/assets");
}

TEST_F(AssetsLocationTest, NothingWhenNeitherIsThere) {
    fs::create_directories(top / "bin");
    EXPECT_EQ(engine::Resources::AssetsBesideProgram(top / "bin/railmoor"), std::nullopt);
}

}  // namespace
