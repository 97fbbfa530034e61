#pragma once
// Reading the drawn picture back and saving it as a PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::gl {

// The bound read framebuffer's pixels, RGBA, top row first (as images are stored).
std::vector<uint8_t> ReadPixels(int width, int height);
// Creates missing folders; logs and returns false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba);

}  // namespace engine::gl
