/*
 * Checks that moving a store file aside takes its -wal and -shm companions along, keeps the copies
 * from earlier calls, and throws when there is no file to move.
 */
#include "engine/prefs/move_aside.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/engine/prefs/prefs_test_support.h"

namespace fs = std::filesystem;
using prefs_testing::ReadBytes;
using prefs_testing::StoreFolderTest;
using prefs_testing::WriteBytes;

namespace {

using MoveAsideTest = StoreFolderTest;

TEST_F(MoveAsideTest, RenamesTheFileAndItsJournalsUnderOneTimestampedName) {
    WriteBytes(file, "main");
    WriteBytes(file.string() + "-wal", "journal");
    WriteBytes(file.string() + "-shm", "index");

    const fs::path aside = engine::MoveAside(file);
    EXPECT_EQ(aside.parent_path(), dir);
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(prefs\.sqlite\.damaged-\d{8}-\d{6})")))
        << aside;
    // SQLite finds a journal by the database's name, so one left behind would sit beside the next
    // store created at this path.
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(file.string() + suffix));
    EXPECT_EQ(ReadBytes(aside), "main");
    EXPECT_EQ(ReadBytes(aside.string() + "-wal"), "journal");
    EXPECT_EQ(ReadBytes(aside.string() + "-shm"), "index");
}

// The stamp in the name resolves only to a second, so calls this close together usually need
// something beyond it to get distinct names. Reading all three copies back shows that none
// replaced another.
TEST_F(MoveAsideTest, NeverOverwritesAnEarlierCopy) {
    WriteBytes(file, "first");
    const fs::path first = engine::MoveAside(file);
    WriteBytes(file, "second");
    const fs::path second = engine::MoveAside(file);
    WriteBytes(file, "third");
    const fs::path third = engine::MoveAside(file);

    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    EXPECT_EQ(ReadBytes(first), "first");
    EXPECT_EQ(ReadBytes(second), "second");
    EXPECT_EQ(ReadBytes(third), "third");
}

TEST_F(MoveAsideTest, AMissingFileIsAnError) {
    EXPECT_THROW(engine::MoveAside(dir / "absent.sqlite"), fs::filesystem_error);
}

}  // namespace
