#pragma once
// The saved game as the next start of the game would find it in a data folder: SQLite's own
// integrity verdict on the store file, the error lines the game's store prints opening it, and
// the values the invariants are about.
#include <filesystem>
#include <string>

namespace railmoor::kill_test {

struct SavedState {
    // "ok" when sound; "missing" when there is no store file yet.
    std::string integrity;
    int openErrors = 0;
    bool hasGame = false;
    float fuel = 0;
    float cash = 0;
    std::string station;
    bool hasConvoys = false;
    bool convoysReadable = true;
};

SavedState ReadSavedState(const std::filesystem::path& dataDir);

// Sets the store's schema version with a connection of its own (a newer build's store).
bool SetSchemaVersion(const std::filesystem::path& dataDir, int version);

}  // namespace railmoor::kill_test
