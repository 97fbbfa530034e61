/*
 * Checks that a prefs::Action groups the saves made during its lifetime into one commit when the
 * outermost action ends. Tests compare CommitCount before and after, reopen the file to see what
 * was really stored, or kill a child process to see what survives.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>

#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace prefs = engine::prefs;
using prefs_testing::Spawn;
using prefs_testing::StoreFolderTest;
using prefs_testing::WaitFor;

namespace {

class ActionTest : public StoreFolderTest {};

// A wallet-like change: the value and its own immediate Save.
void SetAndSave(const char* key, float value) {
    prefs::SetFloat(key, value);
    prefs::Save();
}

TEST_F(ActionTest, SavesInsideNestedActionsBecomeOneCommitWhenTheOutermostEnds) {
    prefs::Open(file);
    // Later counts are compared with this one, so commits made while opening do not matter.
    const int64_t before = prefs::CommitCount();
    {
        prefs::Action arrival;
        SetAndSave("fuel", 11);
        {
            prefs::Action economy;
            prefs::SetString("station", "Chicago");
            prefs::Save();
        }
        EXPECT_EQ(prefs::CommitCount(), before) << "an inner action must not flush";
        // The later value wins: fuel goes from 11 to 10, and the single commit holds 10.
        SetAndSave("fuel", 10);
        EXPECT_EQ(prefs::CommitCount(), before);
    }
    EXPECT_EQ(prefs::CommitCount(), before + 1);

    prefs::Close();
    prefs::Open(file);
    EXPECT_EQ(prefs::GetFloat("fuel"), 10.0f);
    EXPECT_EQ(prefs::GetString("station"), "Chicago");
}

TEST_F(ActionTest, AnActionThatWritesNothingCommitsNothingAndSavesWorkAfterIt) {
    prefs::Open(file);
    const int64_t before = prefs::CommitCount();
    { prefs::Action idle; }
    EXPECT_EQ(prefs::CommitCount(), before);
    SetAndSave("cash", 5);
    EXPECT_EQ(prefs::CommitCount(), before + 1);
}

TEST_F(ActionTest, CloseInsideAnActionStillSaves) {
    prefs::Open(file);
    {
        prefs::Action quitting;
        prefs::SetInt("step", 7);
        // Close comes while the action is still alive, so the action's destructor runs on a closed
        // store. The value has no Save of its own.
        prefs::Close();
    }
    prefs::Open(file);
    EXPECT_EQ(prefs::GetInt("step"), 7);
}

// Killed inside the action, after the wallet's own Save: the file holds the state before the
// action. Killed after it ended: every key of the action.
TEST_F(ActionTest, AKillFindsTheStateBeforeOrAfterTheWholeAction) {
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "killed after the action" : "killed inside the action");
        pid_t pid = Spawn([&] {
            prefs::Open(file);
            prefs::SetString("station", "New_York");
            // This Save also covers the station set above, which gives the baseline of New_York
            // and 5.
            SetAndSave("fuel", 5);
            {
                prefs::Action arrival;
                SetAndSave("fuel", 6);
                // No Save follows this change, so in the finished case the end of the action has
                // to write it together with fuel.
                prefs::SetString("station", "Chicago");
                if (!finish)
                    raise(SIGKILL);
            }
            // Dying right after the block rules out a normal exit doing the saving.
            raise(SIGKILL);
        });
        ASSERT_GT(pid, 0);
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        prefs::Open(file);
        EXPECT_EQ(prefs::GetFloat("fuel"), finish ? 6.0f : 5.0f);
        EXPECT_EQ(prefs::GetString("station"), finish ? "Chicago" : "New_York");
        // The store must let go of the file before it is removed, so that the second round starts
        // from nothing.
        prefs::OpenInMemory();
        prefs_testing::fs::remove(file);
    }
}

}  // namespace
