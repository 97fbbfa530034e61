/*
 * Keeps the pixels and the sprite list in memory until Write puts both on disk. Painting counts
 * rows from the top, while AddSprite turns each rectangle over to count from the bottom, so the
 * two can be called in either order before Write.
 */
#include "tools/font_baker/sheet_image.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <iostream>

namespace font_baker {

SheetImage::SheetImage(int width, int height)
    : width_(width),
      height_(height),
      rgba_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255) {
    // Only alpha starts at 0; the colour stays white, so half-covered edges bring in no dark
    // fringe.
    for (size_t i = 3; i < rgba_.size(); i += 4)
        rgba_[i] = 0;
}

void SheetImage::SetAlpha(int x, int y, unsigned char alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const auto row = static_cast<size_t>(y) * static_cast<size_t>(width_);
    rgba_[(row + static_cast<size_t>(x)) * 4 + 3] = alpha;
}

void SheetImage::AddSprite(const std::string& name, int x, int y, int w, int h,
                           nlohmann::json extra) {
    extra["name"] = name;
    // In an image 256 high, a sprite 64 high at y = 2 gets the bottom row 256 - 2 - 64 = 190.
    extra["rect"] = {x, height_ - y - h, w, h};
    sprites_.push_back(std::move(extra));
}

bool SheetImage::Write(const std::string& path, const std::string& texture) const {
    std::string png = path + ".png";
    if (!stbi_write_png(png.c_str(), width_, height_, 4, rgba_.data(), width_ * 4)) {
        std::cerr << "font_baker: cannot write " << png << "\n";
        return false;
    }
    nlohmann::json sheet = {{"texture", texture},
                            {"size", {width_, height_}},
                            {"pixelsPerUnit", 1},
                            {"sprites", sprites_}};
    std::ofstream(path + ".json") << sheet.dump() << "\n";
    std::cout << "font_baker: " << sprites_.size() << " sprites, " << width_ << "x" << height_
              << " -> " << png << "\n";
    return true;
}

std::string ResourcePathOf(const std::string& out) {
    auto at = out.find("assets/");
    // "assets/" has 7 characters: assets/ui/Shapes gives ui/Shapes.
    return at == std::string::npos ? out : out.substr(at + 7);
}

}  // namespace font_baker
