#pragma once
// What a generator tool writes: text files under a folder, each named by its path there.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace railmoor::tools {

struct GeneratedFile {
    std::string path;  // relative to the folder written to
    std::string text;
};

// Writes every file under `root`, making folders; throws std::runtime_error when one cannot be
// written.
inline void WriteGeneratedFiles(const std::vector<GeneratedFile>& files,
                                const std::filesystem::path& root) {
    for (const GeneratedFile& file : files) {
        const std::filesystem::path target = root / file.path;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << file.text;
        if (!out.flush())
            throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace railmoor::tools
