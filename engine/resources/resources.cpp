#include "engine/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/resources/assets_location.h"

namespace engine::Resources {
namespace {

struct ResourceState {
    std::filesystem::path root;
    std::map<std::string, std::string, std::less<>> registered;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("RAILMOOR_ASSETS_DIR"); env && *env)
        return env;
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
    if (path.empty() || path.front() == '/')
        return false;
    std::filesystem::path p{std::string(path)};
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

}  // namespace

std::filesystem::path Root() {
    ResourceState& state = State();
    if (state.root.empty())
        state.root = DefaultRoot();
    return state.root;
}

void SetRoot(const std::filesystem::path& root) {
    State().root = root;
}

std::optional<std::filesystem::path> Locate(std::string_view resource_path) {
    if (!IsSafe(resource_path))
        return std::nullopt;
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
    text << in.rdbuf();
    return text.str();
}

void RegisterText(std::string resource_path, std::string text) {
    State().registered[std::move(resource_path)] = std::move(text);
}

void UnregisterText(std::string_view resource_path) {
    auto& registered = State().registered;
    if (auto it = registered.find(resource_path); it != registered.end())
        registered.erase(it);
}

}  // namespace engine::Resources
