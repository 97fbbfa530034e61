/*
 * Turns a font's sprites into a lookup table keyed by character code. FromSpriteSheet only loads
 * the sprites and leaves `dict` empty; CreateDictionary fills it later by parsing the sprite
 * names.
 */
#include "toolkit/bitmap_font_type.h"

#include <charconv>

#include "engine/core/log.h"

namespace railmoor {
namespace {

bool ParseCode(std::string_view name, char32_t& code) {
    unsigned long value = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name has to be digits: "65" gives 65, while "65a" stops early and "-1" does not
    // parse as unsigned. 0x10FFFF is the last Unicode code point.
    if (error != std::errc() || end != name.data() + name.size() || name.empty() ||
        value > 0x10FFFF)
        return false;
    code = static_cast<char32_t>(value);
    return true;
}

}  // namespace

void FontType::CreateDictionary() {
    dict.clear();
    for (const engine::SpritePtr& sprite : fontCharacters) {
        if (!sprite)
            continue;
        char32_t code = 0;
        if (!ParseCode(sprite->name, code)) {
            engine::log::Warning("[UIBitmapFont] Sprite name is not a character code: " +
                                 sprite->name + " (font " + fontName + ")");
            continue;
        }
        // If two sprites have the same code, the later one in the list wins.
        dict[code] = sprite;
    }
}

FontType FontType::FromSpriteSheet(std::string font_name, std::string_view sheet_path) {
    FontType font;
    font.fontName = std::move(font_name);
    font.fontCharacters = engine::LoadSpriteSheet(sheet_path);
    return font;
}

}  // namespace railmoor
