#pragma once
// A private folder per test for store files, and checks that read those files with SQLite itself.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace prefs_testing {

namespace fs = std::filesystem;

class StoreFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
        // Parameterised test names contain '/', which must not make nested folders.
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::temp_directory_path() / ("railmoor-prefs-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite";
        engine::prefs::OpenInMemory();
    }
    void TearDown() override {
        engine::prefs::OpenInMemory();
        fs::remove_all(dir);
    }

    // Files named "<store>.damaged-*", without their journal companions.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("prefs.sqlite.damaged-") && !companion)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir;
    fs::path file;
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// SQLite's full integrity check of a closed store file: "ok" when sound.
inline std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        else
            verdict = sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

// Runs SQL on a file with a connection of its own, as another program would.
inline void ExecOn(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Runs `child` in a forked process that ends with status 0 unless it exits or dies first. The
// store must hold no file while forking: the child opens its own.
inline pid_t Spawn(const std::function<void()>& child) {
    engine::prefs::OpenInMemory();
    pid_t pid = fork();
    if (pid == 0) {
        engine::log::SetStderrEnabled(false);
        child();
        _exit(0);
    }
    return pid;
}

inline int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace prefs_testing
