/*
 * Finds an unused name beside the file, then moves the file and its companions there by renaming,
 * without copying their contents.
 */
#include "engine/prefs/move_aside.h"

#include <ctime>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path FreeName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    fs::path name = base;
    for (int n = 2; fs::exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void RenameIfPresent(const fs::path& from, const fs::path& to) {
    if (fs::exists(from))
        fs::rename(from, to);
}

}  // namespace

fs::path MoveAside(const fs::path& file) {
    const fs::path aside = FreeName(file);
    // Companions go first: if one cannot be renamed, the exception leaves the main file under its
    // old name, not parted from a log still waiting here.
    for (const char* companion : {"-wal", "-shm"})
        RenameIfPresent(file.string() + companion, aside.string() + companion);
    fs::rename(file, aside);
    return aside;
}

}  // namespace engine
