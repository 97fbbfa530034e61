#pragma once
// One sprite font of the bitmap font texts: a picture per character, each sprite named with the
// decimal code of its character (the sprite for "A" is named 65).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace railmoor {

struct FontType {
    std::string fontName;
    std::vector<engine::SpritePtr> fontCharacters;
    // Sprite by character code; built on first use.
    std::map<char32_t, engine::SpritePtr> dict;

    // Fills `dict` from the sprites' names; a name that is not a decimal code is skipped with a
    // warning, since no character could ever ask for it.
    void CreateDictionary();

    // A font from a packaged sprite sheet (see engine::LoadSpriteSheet).
    static FontType FromSpriteSheet(std::string font_name, std::string_view sheet_path);
};

// The packaged sprite font baked from DejaVu Sans: digits, letters and common punctuation.
inline constexpr const char* kDefaultBitmapFontSheet = "fonts/GaugeSans";

}  // namespace railmoor
