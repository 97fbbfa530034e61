#pragma once

#include <filesystem>

namespace railmoor::test {

// The checkout the tests were built from, for tests that compare against packaged files.
std::filesystem::path SourceDir();

}  // namespace railmoor::test
