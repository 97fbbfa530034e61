#pragma once
// Packaged text resources by resource path ("waypoints", "RailmoorData", "Missions/LS08/0"),
// read from the assets folder; the file may carry an extension the path leaves out.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Resources {

// The assets folder: RAILMOOR_ASSETS_DIR from the environment, else the one next to the
// executable, else the installed prefix's share/railmoor/assets, else the source tree's.
std::filesystem::path Root();
void SetRoot(const std::filesystem::path& root);

// The text of a resource, or nothing (without a log line: callers report what they miss).
std::optional<std::string> LoadText(std::string_view resource_path);
// The file behind a resource path, if there is one.
std::optional<std::filesystem::path> Locate(std::string_view resource_path);

// A resource held in memory, found before any file (tests, generated content).
void RegisterText(std::string resource_path, std::string text);
void UnregisterText(std::string_view resource_path);

}  // namespace engine::Resources
