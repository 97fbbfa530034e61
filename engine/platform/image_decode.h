#pragma once
// Pictures from packaged files, decoded with limits: a damaged header may claim any size, and
// nothing is allocated for a picture larger than kMaxImageSide on a side.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

inline constexpr int kMaxImageSide = 8192;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // bottom row first, as texture coordinates count rows
};

// The picture in these bytes (PNG, or another format the decoder knows); nothing, with the
// reason in `error`, when they are not a picture or it is too large.
std::optional<DecodedImage> DecodeImage(std::string_view bytes, std::string& error);
// The same for a file's bytes.
std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine::platform
