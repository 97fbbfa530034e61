#pragma once
// Where a program finds its packaged assets: beside itself in a build folder, or in the data
// folder of the prefix it was installed under (bin/railmoor -> share/railmoor/assets).
#include <filesystem>
#include <optional>

namespace engine::Resources {

std::optional<std::filesystem::path> AssetsBesideProgram(const std::filesystem::path& program);

}  // namespace engine::Resources
