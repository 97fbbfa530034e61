/*
 * Checks what opening a store does when its file is not a usable one. A damaged file is moved
 * aside and replaced by an empty store; one that is newer, locked or unreachable is left alone
 * while values live in memory; an empty file simply becomes a new store. Each test prepares the
 * file first, then captures the log around Open, and compares status, log lines, moved copies and
 * often the bytes on disk. OpenInMemory serves between steps to release the file before something
 * else touches it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace prefs = engine::prefs;
namespace fs = std::filesystem;
using prefs_testing::ExecOn;
using prefs_testing::ReadBytes;
using prefs_testing::StoreFolderTest;
using prefs_testing::WriteBytes;

namespace {

std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    // The bytes follow a fixed formula, so each run damages the file in the same way: the first
    // three are 7, 138 and 18 (269 % 251).
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}

// A store made by the game itself, closed, so everything is in the main file.
void MakeStore(const fs::path& file, int keys) {
    prefs::Open(file);
    for (int i = 0; i < keys; ++i)
        prefs::SetString("key-" + std::to_string(i), std::string(300, 'v'));
    // There is no Save here; switching to the memory store has to write the keys and release the
    // file, so that callers can read or alter it directly.
    prefs::OpenInMemory();
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedFileTest : public StoreFolderTest, public ::testing::WithParamInterface<DamageCase> {
  protected:
    // The store works on the fresh file: a value written now is found after reopening.
    void ExpectUsableEmptyStore() {
        // These keys come from the files the damage cases build, so finding one would mean old
        // content leaked into the new store.
        EXPECT_FALSE(prefs::HasKey("key-0"));
        EXPECT_FALSE(prefs::HasKey("old"));
        prefs::SetInt("fresh", 42);
        prefs::Close();
        // Capturing starts after the damage was reported, so the count covers the reopening alone.
        engine::LogCapture log;
        prefs::Open(file);
        EXPECT_EQ(prefs::GetInt("fresh"), 42);
        EXPECT_EQ(log.ErrorCount(), 0);
    }
};

TEST_P(DamagedFileTest, IsMovedAsideWithOneErrorLineAndAnEmptyStoreStarts) {
    GetParam().damage(file);
    // Taken before Open, because afterwards this path belongs to the new store.
    const std::string damaged_bytes = ReadBytes(file);

    engine::LogCapture log;
    prefs::Open(file);
    // ASSERT, because Lines()[0] is read below and needs a line to exist.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos) << "one line, not several";
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(log.Contains(file.string()));

    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of binary bytes.
    EXPECT_TRUE(ReadBytes(copies[0]) == damaged_bytes) << "the copy differs from the damaged file";
    EXPECT_TRUE(log.Contains(copies[0].string()));
    ExpectUsableEmptyStore();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const fs::path& file) { WriteBytes(file, Garbage(10000)); }},
        DamageCase{"TextFile",
                   [](const fs::path& file) { WriteBytes(file, "LASTSTATION=New_York\n"); }},
        DamageCase{"SqliteHeaderThenGarbage",
                   [](const fs::path& file) {
                       // The literal has 15 characters, and length 16 takes in its terminating
                       // zero, which SQLite's file header requires. With 8176 bytes of garbage the
                       // file is 8192 long, so it starts like a database and fails further in.
                       WriteBytes(file, std::string("SQLite format 3", 16) + Garbage(8176));
                   }},
        DamageCase{"BrokenTablePage",
                   [](const fs::path& file) {
                       // 200 values of 300 characters are about 60000 bytes, enough to pass the
                       // size check below.
                       MakeStore(file, 200);
                       std::string bytes = ReadBytes(file);
                       ASSERT_GT(bytes.size(), 3 * 4096u);
                       // Overwrites bytes 4096 to 12287, the second and third page at 4096 bytes a
                       // page. The first page with the header and schema stays whole, so the harm
                       // shows up only when the table's data is read.
                       bytes.replace(4096, 8192, Garbage(8192));
                       WriteBytes(file, bytes);
                   }},
        DamageCase{"ForeignDatabase",
                   [](const fs::path& file) {
                       // A healthy SQLite file, but not one of this store's: it has no prefs
                       // table.
                       ExecOn(file,
                              "CREATE TABLE scores (player TEXT, points INTEGER);"
                              "INSERT INTO scores VALUES ('old', 10)");
                   }},
        // No build ever wrote a negative version; a later one is a newer build's store.
        DamageCase{"UnknownSchemaVersion",
                   [](const fs::path& file) {
                       MakeStore(file, 1);
                       ExecOn(file, "PRAGMA user_version = -7");
                   }},
        DamageCase{"OtherTableLayout",
                   [](const fs::path& file) {
                       // The table name fits and version 1 is below the one refused as newer, so
                       // the difference has to be noticed in the table's columns.
                       ExecOn(file,
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                              "PRAGMA user_version = 1");
                   }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

using DamagedFileDetailTest = StoreFolderTest;

// Whatever SQLite leaves of a journal beside a damaged file must not reach the new store.
TEST_F(DamagedFileDetailTest, ALeftoverJournalIsNotReplayedIntoTheNewStore) {
    WriteBytes(file, Garbage(4096));
    // SQLite looks for a write-ahead log under the database's name plus -wal, so a leftover one
    // would lie right beside the new store of the same name.
    WriteBytes(file.string() + "-wal", Garbage(5000));

    prefs::Open(file);
    ASSERT_EQ(DamagedCopies().size(), 1u);
    prefs::SetInt("fresh", 1);
    prefs::Close();
    // The check opens the file by itself, so the store gives it up first.
    prefs::OpenInMemory();
    EXPECT_EQ(prefs_testing::IntegrityCheck(file), "ok");
    engine::LogCapture log;
    prefs::Open(file);
    EXPECT_EQ(prefs::GetInt("fresh"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The saved game is gone: said once as a warning, and the file becomes the new game's store.
TEST_F(DamagedFileDetailTest, AnEmptyFileIsANewStoreNotADamagedOneAndSaysSo) {
    WriteBytes(file, "");
    engine::LogCapture log;
    EXPECT_EQ(prefs::Open(file), engine::StoreStatus::OnFile);
    // One line in total and no errors: the notice must be logged at a lower level than the damage
    // report.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(log.Count("empty file"), 1);
    EXPECT_EQ(log.Count(file.string()), 1);
    prefs::SetInt("fresh", 5);
    prefs::Close();
    prefs::Open(file);
    EXPECT_EQ(prefs::GetInt("fresh"), 5);
    // The same capture is still running, so a total of one means the second Open added nothing.
    EXPECT_EQ(log.Lines().size(), 1u) << "a store with a game in it opens without a word";
    EXPECT_TRUE(DamagedCopies().empty());
}

// An older build must neither play on a newer store nor replace it.
TEST_F(DamagedFileDetailTest, AStoreOfANewerBuildIsRefusedAndLeftUntouched) {
    MakeStore(file, 2);
    // One above the version 1 used in the layout case, which is enough to count as newer.
    ExecOn(file, "PRAGMA user_version = 2");
    const std::string before = ReadBytes(file);
    engine::LogCapture log;
    EXPECT_EQ(prefs::Open(file), engine::StoreStatus::FromNewerBuild);
    EXPECT_EQ(prefs::Status(), engine::StoreStatus::FromNewerBuild);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Count("newer build"), 1);
    EXPECT_FALSE(prefs::HasKey("key-0"));
    // Setting and saving must still work for the running game, yet none of it may reach the
    // refused file; the byte comparison below would show it.
    prefs::SetInt("memory only", 1);
    prefs::Save();
    prefs::OpenInMemory();
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(DamagedCopies().empty());
}

// As root the folder's mode would not stop the store, so the check runs as nobody.
TEST_F(DamagedFileDetailTest, AReadOnlyFolderSaysSoInsteadOfADiskError) {
    MakeStore(file, 1);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    // The file itself stays writable, so the folder's mode is the sole obstacle: SQLite cannot
    // create its journal files there.
    fs::permissions(file, fs::perms::all);
    pid_t pid = prefs_testing::Spawn([&] {
        // Dropping root happens in the child, because a process cannot take it back after setuid.
        // Started as an ordinary user, the child skips this step.
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(2);
        engine::LogCapture log;
        const engine::StoreStatus status = prefs::Open(file);
        if (status != engine::StoreStatus::InMemoryOnly)
            _exit(3);
        if (log.ErrorCount() != 1 || log.Count("read-only") != 1 || log.Count("I/O") != 0)
            _exit(4);
        _exit(0);
    });
    ASSERT_GT(pid, 0);
    const int status = prefs_testing::WaitFor(pid);
    // Restored before the checks on the exit status, since a failing ASSERT returns at once and
    // would leave the folder read-only.
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: not in memory; 4: not one line naming the folder";
    EXPECT_TRUE(DamagedCopies().empty());
}

// A file that cannot be used but is not damaged is never moved aside: the game keeps its values
// in memory for this run and says so once.
struct UnusableCase {
    const char* name;
    // Makes the obstacle in the test's folder and returns the store path to open.
    std::function<fs::path(const fs::path& dir)> prepare;
};
void PrintTo(const UnusableCase& c, std::ostream* out) {
    *out << c.name;
}

// A second fixture is needed because a parameterised one takes a single parameter type, and these
// cases return the path to open.
class UnusableFileTest : public StoreFolderTest,
                         public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFileTest, KeepsTheStoreInMemoryWithOneErrorLine) {
    const fs::path store = GetParam().prepare(dir);
    engine::LogCapture log;
    prefs::Open(store);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("in memory"));
    EXPECT_TRUE(DamagedCopies().empty());

    prefs::SetString("LASTSTATION", "Chicago");
    prefs::Save();
    EXPECT_EQ(prefs::GetString("LASTSTATION"), "Chicago");
    // Still one line after a Save: the failure is reported at Open and not again with each attempt
    // to store something.
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Unusable, UnusableFileTest,
                         ::testing::Values(UnusableCase{"PathIsAFolder",
                                                        [](const fs::path& dir) {
                                                            // The store's own path becomes a folder, and the
                                                            // entry inside keeps it from being removed as an
                                                            // empty one.
                                                            fs::create_directories(
                                                                dir / "prefs.sqlite" / "inside");
                                                            return dir / "prefs.sqlite";
                                                        }},
                                           UnusableCase{"FolderCannotBeMade",
                                                        [](const fs::path& dir) {
                                                            // The parent of the store path is a regular file, so
                                                            // the folder cannot be created.
                                                            WriteBytes(
                                                                dir / "blocker",
                                                                "a file where a folder should be");
                                                            return dir / "blocker" / "prefs.sqlite";
                                                        }}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DamagedFileDetailTest, AStoreInUseByAnotherProgramIsLeftUntouched) {
    MakeStore(file, 3);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode keeps
    // them out too.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        engine::LogCapture log;
        EXPECT_EQ(prefs::Open(file), engine::StoreStatus::HeldByAnotherGame);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("in memory"));
        EXPECT_FALSE(prefs::HasKey("key-0"));
        prefs::SetInt("memory only", 1);
        // Drops the in-memory values while the other connection still holds its lock, so they have
        // no chance to be written once it ends.
        prefs::OpenInMemory();
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(DamagedCopies().empty());
    engine::LogCapture log;
    // With the lock gone the same file opens normally, holding its old keys and nothing from the
    // run in memory.
    prefs::Open(file);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(prefs::HasKey("key-2"));
    EXPECT_FALSE(prefs::HasKey("memory only"));
}

}  // namespace
