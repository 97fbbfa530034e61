#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace prefs = engine::prefs;
using prefs_testing::Spawn;
using prefs_testing::StoreFolderTest;
using prefs_testing::WaitFor;

namespace {

class CrashTest : public StoreFolderTest {
  protected:
    // Reopening finds a sound file: no error line and nothing moved aside.
    void ReopenCleanly() {
        engine::LogCapture log;
        prefs::Open(file);
        EXPECT_EQ(log.ErrorCount(), 0);
        EXPECT_TRUE(DamagedCopies().empty());
    }
    void ExpectSoundFile() {
        prefs::Close();
        prefs::OpenInMemory();
        EXPECT_EQ(prefs_testing::IntegrityCheck(file), "ok");
    }
};

enum class Death { Exit, Kill };

class DeathAfterSaveTest : public CrashTest, public ::testing::WithParamInterface<Death> {};

// The unsaved batch overwrites, adds and deletes; the file must show the saved state or, if
// a store ever keeps more, the whole later state, never a mix.
TEST_P(DeathAfterSaveTest, SavedValuesSurviveAndTheBatchIsAllOrNothing) {
    const Death death = GetParam();
    pid_t pid = Spawn([&] {
        prefs::Open(file);
        prefs::SetFloat("INAPP_PURCHASED_CASH", 1250.5f);
        prefs::SetString("LASTSTATION", "New_York");
        prefs::SetInt("FIRSTTIME", 1);
        prefs::Save();
        prefs::SetFloat("INAPP_PURCHASED_CASH", 99.0f);
        prefs::SetString("LASTCONVOY", "LK14");
        prefs::DeleteKey("FIRSTTIME");
        for (int i = 0; i < 500; ++i)
            prefs::SetInt("unsaved-" + std::to_string(i), i);
        if (death == Death::Kill)
            raise(SIGKILL);
        _exit(3);
    });
    ASSERT_GT(pid, 0);
    int status = WaitFor(pid);
    if (death == Death::Kill) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    }

    ReopenCleanly();
    EXPECT_EQ(prefs::GetString("LASTSTATION"), "New_York");
    if (prefs::HasKey("LASTCONVOY")) {
        EXPECT_EQ(prefs::GetFloat("INAPP_PURCHASED_CASH"), 99.0f);
        EXPECT_EQ(prefs::GetString("LASTCONVOY"), "LK14");
        EXPECT_FALSE(prefs::HasKey("FIRSTTIME"));
        EXPECT_EQ(prefs::GetInt("unsaved-499", -1), 499);
    } else {
        EXPECT_EQ(prefs::GetFloat("INAPP_PURCHASED_CASH"), 1250.5f);
        EXPECT_EQ(prefs::GetInt("FIRSTTIME"), 1);
        EXPECT_FALSE(prefs::HasKey("unsaved-0"));
    }
    ExpectSoundFile();
}

INSTANTIATE_TEST_SUITE_P(ExitOrKill, DeathAfterSaveTest,
                         ::testing::Values(Death::Exit, Death::Kill), [](const auto& param_info) {
                             return param_info.param == Death::Exit ? "Exit" : "KillNine";
                         });

std::string Payload(int32_t round) {
    return std::string(16000, static_cast<char>('a' + round % 26));
}

// The child saves round after round and reports each finished Save; it is killed at whatever
// point it has reached, often inside a write, a commit or a checkpoint.
TEST_F(CrashTest, KilledWhileSavingKeepsTheLastReportedSaveOrLater) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    pid_t pid = Spawn([&] {
        close(reports[0]);
        prefs::Open(file);
        for (int32_t round = 1;; ++round) {
            prefs::SetInt("round", round);
            prefs::SetString("payload", Payload(round));
            prefs::Save();
            prefs::SetInt("round", -round);
            if (write(reports[1], &round, sizeof round) != sizeof round)
                _exit(2);
        }
    });
    ASSERT_GT(pid, 0);
    close(reports[1]);
    // About 5 pages a round, so the WAL is checkpointed into the file more than once.
    int32_t last_saved = 0;
    while (last_saved < 450 &&
           read(reports[0], &last_saved, sizeof last_saved) == sizeof last_saved) {
    }
    kill(pid, SIGKILL);
    WaitFor(pid);
    close(reports[0]);
    ASSERT_EQ(last_saved, 450);

    ReopenCleanly();
    const int32_t round = prefs::GetInt("round");
    EXPECT_GE(round, last_saved);
    EXPECT_EQ(prefs::GetString("payload"), Payload(round));
    ExpectSoundFile();
}

// A Save that fails (the file may not grow) is reported once; the next Save writes everything.
TEST_F(CrashTest, AFailedSaveIsReportedOnceAndTheNextSaveCatchesUp) {
    pid_t pid = Spawn([&] {
        engine::LogCapture log;
        prefs::Open(file);
        prefs::SetInt("before", 1);
        prefs::Save();
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        prefs::SetString("big", std::string(1 << 20, 'b'));
        prefs::Save();
        prefs::SetInt("during", 2);
        prefs::Save();
        if (log.ErrorCount() != 1)
            _exit(10 + log.ErrorCount());
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        prefs::SetInt("after", 3);
        prefs::Save();
        _exit(log.ErrorCount() == 1 ? 0 : 20);
    });
    ASSERT_GT(pid, 0);
    int status = WaitFor(pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "10 + n: n error lines while failing; 20: more later";

    ReopenCleanly();
    EXPECT_EQ(prefs::GetInt("before"), 1);
    EXPECT_EQ(prefs::GetString("big").size(), size_t{1} << 20);
    EXPECT_EQ(prefs::GetInt("during"), 2);
    EXPECT_EQ(prefs::GetInt("after"), 3);
    ExpectSoundFile();
}

}  // namespace
