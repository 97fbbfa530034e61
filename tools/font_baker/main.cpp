// Bakes a sprite font for the bitmap font texts: one cell per character (the character's advance
// wide, ascent plus descent tall, the glyph on a common baseline), white with the coverage in
// alpha so that any tint colours it, packed into one PNG with a sprite sheet listing each cell
// under the decimal code of its character. The packaged "fonts/GaugeSans" is DejaVu Sans Bold
// at 64 pixels.
//
//   font_baker --font assets/fonts/DejaVuSans-Bold.ttf --size 64 --out assets/fonts/GaugeSans
//              [--texture fonts/GaugeSans] [--chars "0123..."]
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/utf8.h"

namespace {

constexpr const char* kDefaultCharacters =
    " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,:;!?-+%/()'\"&*=#$@_";
constexpr int kAtlasWidth = 1024;
constexpr int kGap = 2;  // empty pixels between cells, so filtering never bleeds across

struct Options {
    std::string font, out, texture, characters = kDefaultCharacters;
    float size = 64;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--font")
            o.font = value;
        else if (key == "--out")
            o.out = value;
        else if (key == "--texture")
            o.texture = value;
        else if (key == "--chars")
            o.characters = value;
        else if (key == "--size")
            o.size = std::stof(value);
        else
            return false;
    }
    if (o.texture.empty() && !o.out.empty()) {
        // The resource path is the output path below the assets folder.
        auto at = o.out.find("assets/");
        o.texture = at == std::string::npos ? o.out : o.out.substr(at + 7);
    }
    return !o.font.empty() && !o.out.empty() && o.size > 0;
}

struct Cell {
    char32_t character;
    int x, y, w;  // top-left in the image, width; all cells share one height
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::cerr << "usage: font_baker --font FILE.ttf --size PIXELS --out PATH [--texture "
                     "RESOURCE] [--chars TEXT]\n";
        return 2;
    }
    std::ifstream in(o.font, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string data = bytes.str();
    stbtt_fontinfo info;
    const auto* raw = reinterpret_cast<const unsigned char*>(data.data());
    if (data.empty() || !stbtt_InitFont(&info, raw, stbtt_GetFontOffsetForIndex(raw, 0))) {
        std::cerr << "font_baker: cannot read font " << o.font << "\n";
        return 1;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&info, o.size);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    int baseline = static_cast<int>(std::ceil(ascent * scale));
    int height = baseline + static_cast<int>(std::ceil(-descent * scale));

    std::vector<Cell> cells;
    int x = kGap, y = kGap;
    for (char32_t c : engine::DecodeUtf8(o.characters)) {
        if (c != U' ' && !stbtt_FindGlyphIndex(&info, static_cast<int>(c)))
            continue;
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &advance, &bearing);
        int w = std::max(1, static_cast<int>(std::lround(advance * scale)));
        if (x + w + kGap > kAtlasWidth) {
            x = kGap;
            y += height + kGap;
        }
        cells.push_back({c, x, y, w});
        x += w + kGap;
    }
    int image_height = 1;
    while (image_height < y + height + kGap)
        image_height *= 2;

    std::vector<unsigned char> rgba(static_cast<size_t>(kAtlasWidth) * image_height * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    nlohmann::json sprites = nlohmann::json::array();
    for (const Cell& cell : cells) {
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&info, static_cast<int>(cell.character), scale, scale, &x0, &y0,
                                    &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmap(&info, glyph.data(), gw, gh, gw, scale, scale,
                                      static_cast<int>(cell.character));
            for (int row = 0; row < gh; ++row) {
                for (int col = 0; col < gw; ++col) {
                    // Pixels past the cell (a descender's overhang) are dropped.
                    int px = cell.x + x0 + col, py = cell.y + baseline + y0 + row;
                    if (px < cell.x || px >= cell.x + cell.w || py < cell.y ||
                        py >= cell.y + height)
                        continue;
                    rgba[(static_cast<size_t>(py) * kAtlasWidth + px) * 4 + 3] =
                        glyph[static_cast<size_t>(row) * gw + col];
                }
            }
        }
        // Sprite rectangles count rows from the bottom of the image.
        sprites.push_back({{"name", std::to_string(static_cast<uint32_t>(cell.character))},
                           {"rect", {cell.x, image_height - cell.y - height, cell.w, height}}});
    }

    std::string png = o.out + ".png";
    if (!stbi_write_png(png.c_str(), kAtlasWidth, image_height, 4, rgba.data(), kAtlasWidth * 4)) {
        std::cerr << "font_baker: cannot write " << png << "\n";
        return 1;
    }
    nlohmann::json sheet = {{"texture", o.texture},
                            {"size", {kAtlasWidth, image_height}},
                            {"pixelsPerUnit", 1},
                            {"sprites", sprites}};
    std::ofstream(o.out + ".json") << sheet.dump() << "\n";
    std::cout << "font_baker: " << cells.size() << " characters, " << kAtlasWidth << "x"
              << image_height << " -> " << png << "\n";
    return 0;
}
