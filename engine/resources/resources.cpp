/*
 * Finds and reads text resources around one shared state: the assets folder, the texts held in
 * memory and the remembered failures. LoadText looks among the held texts first and only then asks
 * Locate, which checks the path and tries file endings under Root. Loading neither consults nor
 * fills the failure list, so callers pair HasFailed and ReportFailure with it themselves.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/resources/assets_location.h"

namespace engine::Resources {
namespace {

struct ResourceState {
    std::filesystem::path root;
    std::map<std::string, std::string, std::less<>> registered;
    std::set<std::string, std::less<>> failed;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

std::filesystem::path DefaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("RAILMOOR_ASSETS_DIR"); env && *env)
        return env;
    // Where the link cannot be read, ec is set instead of an exception thrown, and the choice
    // moves on.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto found = AssetsBesideProgram(exe))
            return *found;
    }
#ifdef RAILMOOR_ASSETS_DIR
    return RAILMOOR_ASSETS_DIR;
#else
    return "assets";
#endif
}

// Resource paths are relative and stay inside the assets folder.
bool IsSafe(std::string_view path) {
    // Joining an absolute path to the root would discard the root, so a leading slash is refused.
    if (path.empty() || path.front() == '/')
        return false;
    std::filesystem::path p{std::string(path)};
    // Compared part by part: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

}  // namespace

std::filesystem::path Root() {
    ResourceState& state = State();
    // Worked out once and kept; after SetRoot with an empty path the next call works it out again.
    if (state.root.empty())
        state.root = DefaultRoot();
    return state.root;
}

void SetRoot(const std::filesystem::path& root) {
    State().root = root;
    // Another folder's files are worth reading, whatever this one's did.
    State().failed.clear();
}

std::optional<std::filesystem::path> Locate(std::string_view resource_path) {
    if (!IsSafe(resource_path))
        return std::nullopt;
    // The first match wins: with both waypoints.json and waypoints.txt present, "waypoints" gives
    // the .json.
    static const char* const kExtensions[] = {"", ".json", ".txt", ".tsv", ".tab", ".wav", ".png"};
    std::error_code ec;
    for (const char* ext : kExtensions) {
        auto candidate = Root() / (std::string(resource_path) + ext);
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view resource_path) {
    ResourceState& state = State();
    if (auto it = state.registered.find(resource_path); it != state.registered.end())
        return it->second;
    auto file = Locate(resource_path);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of `text` here, but str() still returns an empty string, so
    // the caller gets an empty text and not nullopt.
    text << in.rdbuf();
    return text.str();
}

void RegisterText(std::string resource_path, std::string text) {
    ResourceState& state = State();
    // A new text is worth reading, whatever the old one did.
    if (auto failed = state.failed.find(resource_path); failed != state.failed.end())
        state.failed.erase(failed);
    state.registered[std::move(resource_path)] = std::move(text);
}

void UnregisterText(std::string_view resource_path) {
    ResourceState& state = State();
    if (auto failed = state.failed.find(resource_path); failed != state.failed.end())
        state.failed.erase(failed);
    auto& registered = state.registered;
    if (auto it = registered.find(resource_path); it != registered.end())
        registered.erase(it);
}

void ReportFailure(std::string_view resource, std::string_view message) {
    if (!State().failed.emplace(resource).second)
        return;
    std::string line(message);
    // Where char is signed, bytes from 0x80 up are negative and fall to the first test, elsewhere
    // to the second. Line breaks become '?' too, so the message stays on one line.
    for (char& c : line)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    log::Error(line);
}

bool HasFailed(std::string_view resource) {
    return State().failed.contains(resource);
}

void ForgetFailures() {
    State().failed.clear();
}

}  // namespace engine::Resources
