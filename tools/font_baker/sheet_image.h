#pragma once
// A white RGBA image whose alpha the bakers paint, written as a PNG with a sprite sheet beside it
// (the JSON form engine::LoadSpriteSheet reads; rectangles count rows from the bottom).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace font_baker {

class SheetImage {
  public:
    SheetImage(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y) counted from the top-left, as images store them.
    void SetAlpha(int x, int y, unsigned char alpha);
    // Lists a sprite whose area has its top-left corner at (x, y) in image rows.
    void AddSprite(const std::string& name, int x, int y, int w, int h,
                   nlohmann::json extra = nlohmann::json::object());
    // Writes PATH.png and PATH.json naming `texture` as the sheet's texture resource.
    bool Write(const std::string& path, const std::string& texture) const;

  private:
    int width_, height_;
    std::vector<unsigned char> rgba_;
    nlohmann::json sprites_ = nlohmann::json::array();
};

// The resource path of an output path: the part below "assets/".
std::string ResourcePathOf(const std::string& out);

}  // namespace font_baker
