/*
 * Maps a resource path to a file under the resources root and reads it whole as bytes. Every
 * failure comes back as an empty optional.
 */
#include "engine/ui/ui_asset.h"

#include <fstream>
#include <sstream>

#include "engine/resources/resources.h"

namespace engine {

std::optional<std::filesystem::path> LocateUiAsset(std::string_view resource_path,
                                                   std::string_view extension) {
    // Keeps lookups below the root: absolute paths are refused, and so is ".." anywhere, even
    // inside a name.
    if (resource_path.empty() || resource_path.front() == '/' ||
        resource_path.find("..") != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    for (const std::string& name :
         {std::string(resource_path), std::string(resource_path) + std::string(extension)}) {
        auto candidate = Resources::Root() / name;
        // With the error code a file system error counts as not found instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadUiAsset(std::string_view resource_path, std::string_view extension) {
    auto file = LocateUiAsset(resource_path, extension);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace engine
