/*
 * Checks that log lines reach the file chosen with SetFile, and that a path that cannot be opened
 * costs one error while logging goes on. The files live in a temporary directory named after the
 * process id, which keeps concurrent runs apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogFileTest, LinesAreAppendedToTheFileAndAnUnwritableFileIsReportedOnce) {
    const fs::path dir = fs::temp_directory_path() / ("railmoor-log-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::log::SetStderrEnabled(false);
    {
        engine::LogCapture log;
        engine::log::SetFile(dir / "railmoor.log");
        engine::log::Info("first run");
        // Choosing the same file again must append, so the first line survives.
        engine::log::SetFile(dir / "railmoor.log");
        engine::log::Warning("second run");
        // An empty path ends the file output before the content is read back.
        engine::log::SetFile({});
        EXPECT_EQ(log.ErrorCount(), 0);
        EXPECT_EQ(Read(dir / "railmoor.log"), "first run\nwarning: second run\n");
    }
    {
        engine::LogCapture log;
        // The parent folder does not exist and SetFile does not create it, so opening fails.
        const fs::path missing = dir / "no such folder" / "railmoor.log";
        engine::log::SetFile(missing);
        engine::log::Info("still heard");
        engine::log::SetFile({});
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_EQ(log.Count(missing.string()), 1);
        EXPECT_TRUE(log.Contains("still heard"));
        EXPECT_FALSE(fs::exists(missing));
    }
    engine::log::SetStderrEnabled(true);
    fs::remove_all(dir);
}

}  // namespace
