#pragma once
// One texture of rasterised glyphs: 8-bit coverage, rows from the bottom up (v = 0 at row 0),
// filled shelf by shelf. The version changes whenever the pixels do, so the drawing side knows
// when to upload again.
#include <cstdint>
#include <vector>

namespace engine {

class FontAtlas {
  public:
    explicit FontAtlas(int size = 1024);

    int width() const { return size_; }
    int height() const { return size_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }

    // Copies a bitmap given top row first into free space (with a one-pixel gap, so filtering
    // never blends neighbours); false when the atlas is full. (x, y) is the bottom-left pixel.
    bool Add(const uint8_t* top_down, int w, int h, int& x, int& y);
    // Empties the atlas (glyph positions handed out before become invalid).
    void Clear();

  private:
    int size_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    int shelf_x_ = 1, shelf_y_ = 1, shelf_height_ = 0;
};

}  // namespace engine
