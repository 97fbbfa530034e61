/*
 * Packs glyph bitmaps into a square texture, on shelves that fill from left to right and stack
 * upwards.
 */
#include "engine/ui/font_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

FontAtlas::FontAtlas(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size), 0) {}

bool FontAtlas::Add(const uint8_t* top_down, int w, int h, int& x, int& y) {
    if (w + 2 > size_ || h + 2 > size_)
        return false;
    if (shelf_x_ + w + 1 > size_) {
        // The next shelf leaves a one-pixel gap above the tallest bitmap of this one.
        shelf_y_ += shelf_height_ + 1;
        shelf_x_ = 1;
        shelf_height_ = 0;
    }
    if (shelf_y_ + h + 1 > size_)
        return false;
    x = shelf_x_;
    y = shelf_y_;
    for (int row = 0; row < h; ++row) {
        // Source row 0 is the top one, so it lands on the highest atlas row: with y = 1 and h = 3
        // it goes to row 3.
        uint8_t* dst = &pixels_[static_cast<size_t>(y + h - 1 - row) * static_cast<size_t>(size_) +
                                static_cast<size_t>(x)];
        std::memcpy(dst, top_down + static_cast<size_t>(row) * static_cast<size_t>(w),
                    static_cast<size_t>(w));
    }
    shelf_x_ += w + 1;
    shelf_height_ = std::max(shelf_height_, h);
    ++version_;
    return true;
}

void FontAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelf_x_ = shelf_y_ = 1;
    shelf_height_ = 0;
    ++version_;
}

}  // namespace engine
