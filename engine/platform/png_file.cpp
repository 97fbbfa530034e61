/*
 * Copies the framebuffer into memory and writes RGBA pixels out as a PNG. The two functions agree
 * on tightly packed rows of four bytes per pixel, top row first, so the result of one can go
 * straight to the other.
 */
#include "engine/platform/png_file.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine::gl {

std::vector<uint8_t> ReadPixels(int width, int height) {
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
    // Alignment 1 packs rows with no padding, as the row offsets below assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first.
    for (int y = 0; y < height / 2; ++y) {
        auto top = pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
        auto bottom =
            pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y));
        // With an odd height the middle row stays put: for height 5, rows 0 and 4 swap, then 1 and
        // 3.
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
    }
    // The window's alpha is whatever blending left there; a screenshot is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return pixels;
}

bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba) {
    // The error code stops create_directories from throwing; a folder that could not be made shows
    // up as a failed write.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        log::Error("Screenshot not written: cannot write " + path.string());
        return false;
    }
    log::Info("Screenshot saved: " + path.string());
    return true;
}

}  // namespace engine::gl
