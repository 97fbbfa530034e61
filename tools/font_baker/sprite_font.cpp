/*
 * Turns a TrueType font into a sheet of character cells in two passes. The first lays the cells
 * out in rows by their advance widths, which settles how tall the image must be; the second draws
 * each glyph into its cell and lists the cell as a sprite. Both passes use the same scale,
 * baseline and cell height, so a change to one of these moves layout and drawing together.
 */
#include "tools/font_baker/sprite_font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/ui/utf8.h"
#include "tools/font_baker/sheet_image.h"

namespace font_baker {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kGap = 2;  // empty pixels between cells, so filtering never bleeds across

struct Cell {
    char32_t character;
    int x, y, w;  // top-left in the image, width; all cells share one height
};

}  // namespace

bool BakeSpriteFont(const std::string& font_file, float pixel_size, const std::string& characters,
                    const std::string& out, const std::string& texture) {
    std::ifstream in(font_file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The font info keeps pointers into these bytes instead of a copy, so they must live until the
    // last glyph is drawn.
    std::string data = bytes.str();
    stbtt_fontinfo info;
    const auto* raw = reinterpret_cast<const unsigned char*>(data.data());
    if (data.empty() || !stbtt_InitFont(&info, raw, stbtt_GetFontOffsetForIndex(raw, 0))) {
        std::cerr << "font_baker: cannot read font " << font_file << "\n";
        return false;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&info, pixel_size);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Ascent and descent are rounded up separately so that the baseline falls on a whole pixel
    // row. The descent is negative in the font's units: scaled values of 59.4 and -15.1 give
    // baseline 60 and height 60 + 16 = 76.
    int baseline = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
    int height = baseline + static_cast<int>(std::ceil(static_cast<float>(-descent) * scale));

    std::vector<Cell> cells;
    int x = kGap, y = kGap;
    for (char32_t c : engine::DecodeUtf8(characters)) {
        // Characters the font lacks are left out, as they would otherwise show its placeholder
        // glyph. The space is kept regardless, since texts need its width.
        if (c != U' ' && !stbtt_FindGlyphIndex(&info, static_cast<int>(c)))
            continue;
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &advance, &bearing);
        int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(advance) * scale)));
        // A cell 40 wide at x = 990 would need 990 + 40 + 2 = 1032 pixels, so it starts the next
        // row.
        if (x + w + kGap > kAtlasWidth) {
            x = kGap;
            y += height + kGap;
        }
        cells.push_back({c, x, y, w});
        x += w + kGap;
    }
    // The height is the smallest power of two that holds the last row and its gap: y = 158 with
    // cells 76 high needs 236, which gives 256.
    int image_height = 1;
    while (image_height < y + height + kGap)
        image_height *= 2;

    SheetImage image(kAtlasWidth, image_height);
    for (const Cell& cell : cells) {
        int x0, y0, x1, y1;
        // The box is measured from the pen position on the baseline with y going down, so y0 is
        // negative above it. With baseline 60 and y0 = -47 the glyph starts in row 13 of its cell.
        stbtt_GetCodepointBitmapBox(&info, static_cast<int>(cell.character), scale, scale, &x0, &y0,
                                    &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        // Blank characters such as the space have an empty box: nothing is drawn, but their sprite
        // is still listed.
        if (gw > 0 && gh > 0) {
            const auto glyphWidth = static_cast<size_t>(gw);
            std::vector<unsigned char> glyph(glyphWidth * static_cast<size_t>(gh));
            stbtt_MakeCodepointBitmap(&info, glyph.data(), gw, gh, gw, scale, scale,
                                      static_cast<int>(cell.character));
            for (int row = 0; row < gh; ++row) {
                for (int col = 0; col < gw; ++col) {
                    // Pixels past the cell (a descender's overhang) are dropped.
                    int px = cell.x + x0 + col, py = cell.y + baseline + y0 + row;
                    if (px < cell.x || px >= cell.x + cell.w || py < cell.y ||
                        py >= cell.y + height)
                        continue;
                    image.SetAlpha(
                        px, py,
                        glyph[static_cast<size_t>(row) * glyphWidth + static_cast<size_t>(col)]);
                }
            }
        }
        image.AddSprite(std::to_string(static_cast<uint32_t>(cell.character)), cell.x, cell.y,
                        cell.w, height);
    }
    return image.Write(out, texture);
}

}  // namespace font_baker
