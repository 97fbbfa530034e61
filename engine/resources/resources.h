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
// Setting the folder forgets the failures of the last one.
void SetRoot(const std::filesystem::path& root);

// The text of a resource, or nothing (without a log line: callers report what they miss).
std::optional<std::string> LoadText(std::string_view resource_path);
// The file behind a resource path, if there is one.
std::optional<std::filesystem::path> Locate(std::string_view resource_path);

// A resource held in memory, found before any file (tests, generated content). Registering or
// unregistering forgets an earlier failure of that path.
void RegisterText(std::string resource_path, std::string text);
void UnregisterText(std::string_view resource_path);

// Resources that failed to load, remembered for the run so that a missing or damaged file costs
// one error line instead of one per use. `resource` names what failed: the resource path, with
// the file's extension where one path serves several kinds of file ("ui/hud/lamp.png"). The
// first report logs the message as an error line (bytes that are not printable ASCII shown as
// '?', since parsers quote the damaged input); later ones are silent. Loaders check HasFailed
// before trying the file again.
void ReportFailure(std::string_view resource, std::string_view message);
bool HasFailed(std::string_view resource);
// Forgets every failure (tests that repair a resource and load it again).
void ForgetFailures();

}  // namespace engine::Resources
