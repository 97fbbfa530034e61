// The packaged world must be what the generator makes from the blueprint today.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/support/source_dir.h"
#include "tools/route_generator/blueprint.h"
#include "tools/route_generator/railway_generator.h"

using namespace railmoor::routegen;

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// The 1-based line where two texts first differ.
int FirstDifferentLine(const std::string& a, const std::string& b) {
    // Counts the line breaks in the part both texts share: "a\nb" against "a\nc" gives 2. When one
    // text is the start of the other, the result is the line where the shorter one ends.
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        line += a[i] == '\n';
    return line;
}

TEST(PackagedResourcesTest, TheAssetsAreWhatTheGeneratorWritesByteForByte) {
    std::filesystem::path temp =
        std::filesystem::temp_directory_path() / ("railmoor-route-" + std::to_string(::getpid()));
    std::vector<GeneratedFile> files = GenerateRailway(RailmoorBlueprint());
    WriteGeneratedFiles(files, temp);
    std::filesystem::path assets = railmoor::test::SourceDir() / "assets";
    ASSERT_EQ(files.size(), 4u);
    for (const GeneratedFile& file : files) {
        // The file is read back from disk before it is compared, so a change made by the writing
        // step itself is caught apart from a stale asset.
        std::string written = ReadBytes(temp / file.path);
        EXPECT_EQ(written, file.text) << file.path;
        std::string packaged = ReadBytes(assets / file.path);
        EXPECT_TRUE(written == packaged)
            << "assets/" << file.path << " is stale from line "
            << FirstDifferentLine(written, packaged) << ": run route_generator to refresh it";
    }
    std::filesystem::remove_all(temp);
}

}  // namespace
