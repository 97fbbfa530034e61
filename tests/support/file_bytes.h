#pragma once
// A file's bytes, for tests that compare generated files with packaged ones.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace railmoor::test {

// Empty when the file cannot be read.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

}  // namespace railmoor::test
