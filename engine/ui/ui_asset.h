#pragma once
// Binary UI assets (textures, fonts) by resource path, found in the assets folder with their
// file extension: "fonts/DejaVuSans" with ".ttf" is assets/fonts/DejaVuSans.ttf.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file, tried as given and then with the extension added.
std::optional<std::filesystem::path> LocateUiAsset(std::string_view resource_path,
                                                   std::string_view extension);
std::optional<std::string> ReadUiAsset(std::string_view resource_path, std::string_view extension);

}  // namespace engine
