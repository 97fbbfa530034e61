// Replays every seed of tests/fuzz/corpus/<target>/ and every input that once crashed a reader
// (tests/fuzz/crashes/<target>/) through the fuzz targets, with the normal compiler: a reader
// that crashes or breaks a promise on any of them fails the test command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fuzz/fuzz_targets.h"
#include "tests/support/source_dir.h"

namespace railmoor::fuzz {
namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Replayed {
    int files = 0;
    int accepted = 0;
};

// Runs the files of one folder through the target.
Replayed Replay(const FuzzTarget& target, const std::filesystem::path& folder) {
    Replayed replayed;
    if (!std::filesystem::is_directory(folder))
        return replayed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().string());
        replayed.accepted += target.run(Bytes(entry.path())) ? 1 : 0;
        ++replayed.files;
    }
    return replayed;
}

class FuzzReplayTest : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplayTest, EverySeedAndEveryOnceCrashingInputReadsSafely) {
    const std::filesystem::path root = test::SourceDir() / "tests" / "fuzz";
    const Replayed seeds = Replay(GetParam(), root / "corpus" / GetParam().name);
    Replay(GetParam(), root / "crashes" / GetParam().name);
    EXPECT_GE(seeds.files, 2) << "each target keeps a seed corpus";
    EXPECT_GE(seeds.accepted, 1) << "a corpus reaches past the reader's refusals";
}

TEST(FuzzTargetsTest, EveryTargetIsFoundByName) {
    for (const FuzzTarget& target : Targets())
        EXPECT_EQ(FindTarget(target.name), &target);
    EXPECT_EQ(FindTarget("no_such_reader"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllReaders, FuzzReplayTest,
                         ::testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace railmoor::fuzz
