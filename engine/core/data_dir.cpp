#include "engine/core/data_dir.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path& Override() {
    static fs::path path;
    return path;
}

// An unset and an empty variable mean the same: not configured.
fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? fs::path() : fs::path(std::string_view(value));
}

}  // namespace

fs::path DataDirectory() {
    if (!Override().empty())
        return Override();
    if (fs::path dir = FromEnvironment("RAILMOOR_DATA_DIR"); !dir.empty())
        return dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "railmoor";
    if (fs::path home = FromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "railmoor";
    return "railmoor-data";
}

void SetDataDirectoryOverride(const fs::path& path) {
    Override() = path;
}

fs::path StoreFilePath() {
    return DataDirectory() / "prefs.sqlite";
}
fs::path LogFilePath() {
    return DataDirectory() / "railmoor.log";
}

}  // namespace engine
