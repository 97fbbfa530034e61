#pragma once
// The folder of the player's data: the preferences store and the log file.
#include <filesystem>

namespace engine {

// The first that is set of: the override (the game's --data-dir option), $RAILMOOR_DATA_DIR,
// $XDG_DATA_HOME/railmoor (an absolute XDG_DATA_HOME only), $HOME/.local/share/railmoor, and
// last "railmoor-data" in the working folder. The folder is not created here.
std::filesystem::path DataDirectory();
// An empty path removes the override.
void SetDataDirectoryOverride(const std::filesystem::path& path);

std::filesystem::path StoreFilePath();  // DataDirectory()/"prefs.sqlite"
std::filesystem::path LogFilePath();    // DataDirectory()/"railmoor.log"

}  // namespace engine
