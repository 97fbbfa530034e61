/*
 * Tries the assets folder beside the program, then the one under the parent folder's share, and
 * returns the first that is a directory; a file system error counts as absent.
 */
#include "engine/resources/assets_location.h"

#include <system_error>

namespace engine::Resources {

std::optional<std::filesystem::path> AssetsBesideProgram(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "assets", folder.parent_path() / "share" / "railmoor" / "assets"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace engine::Resources
