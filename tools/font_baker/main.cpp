// Bakes the packaged UI art: sprite fonts for the bitmap font texts, and the sheet of UI shapes.
// The packaged "fonts/GaugeSans" is DejaVu Sans Bold at 64 pixels:
//
//   font_baker --font assets/fonts/DejaVuSans-Bold.ttf --size 64 --out assets/fonts/GaugeSans
//              [--texture fonts/GaugeSans] [--chars "0123..."]
//   font_baker --shapes assets/ui/Shapes
#include <iostream>
#include <string>

#include "tools/font_baker/sheet_image.h"
#include "tools/font_baker/sprite_font.h"
#include "tools/font_baker/ui_shapes.h"

namespace {

constexpr const char* kDefaultCharacters =
    " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,:;!?-+%/()'\"&*=#$@_";

struct Options {
    std::string font, out, texture, shapes, characters = kDefaultCharacters;
    float size = 64;
};

bool Parse(int argc, char** argv, Options& o) {
    if (argc < 3 || argc % 2 == 0)
        return false;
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
        else if (key == "--shapes")
            o.shapes = value;
        else
            return false;
    }
    if (!o.shapes.empty())
        return o.font.empty() && o.out.empty();
    return !o.font.empty() && !o.out.empty() && o.size > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::cerr << "usage: font_baker --font FILE.ttf --size PIXELS --out PATH [--texture "
                     "RESOURCE] [--chars TEXT]\n"
                     "       font_baker --shapes PATH\n";
        return 2;
    }
    if (!o.shapes.empty())
        return font_baker::BakeUiShapes(o.shapes, font_baker::ResourcePathOf(o.shapes)) ? 0 : 1;
    std::string texture = o.texture.empty() ? font_baker::ResourcePathOf(o.out) : o.texture;
    return font_baker::BakeSpriteFont(o.font, o.size, o.characters, o.out, texture) ? 0 : 1;
}
