/*
 * Decodes an image held in memory or in a file into four bytes per pixel, bottom row first.
 * DecodeImageFile reads the whole file and hands it to DecodeImage, which checks the size in the
 * header before decoding any pixels. Each refusal returns nothing and fills error; on success
 * error is left as it was.
 */
#include "engine/platform/image_decode.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace engine::platform {
namespace {

// The decoder's reason for its last refusal; it may have none.
std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason && *reason ? reason : "not a picture the decoder reads";
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::string_view bytes, std::string& error) {
    // The decoder takes the length as an int, so longer data is refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "no picture data";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) {
        error = FailureReason();
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = std::to_string(width) + " x " + std::to_string(height) + " pixels is too large";
        return std::nullopt;
    }
    // Asking for 4 channels gives RGBA whatever the file holds; channels still reports the file's
    // own count. The pointer frees the decoder's memory on each way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = FailureReason();
        return std::nullopt;
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    const auto rows = static_cast<std::size_t>(height);
    image.rgba.resize(row * rows);
    // Files store the top row first; the decoder's flip switch is global, so flip here.
    for (std::size_t y = 0; y < rows; ++y) {
        // With 3 rows, y = 0 copies row 2 and y = 2 copies row 0.
        const stbi_uc* from = pixels.get() + row * (rows - 1 - y);
        std::copy(from, from + row, image.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return image;
}

std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file leaves bytes empty, which DecodeImage refuses.
    bytes << in.rdbuf();
    return DecodeImage(bytes.str(), error);
}

}  // namespace engine::platform
