#pragma once
// A sprite font for the bitmap font texts: one cell per character (the character's advance wide,
// ascent plus descent tall, the glyph on a common baseline), named with the character's decimal
// code, white with the coverage in alpha so that any tint colours it.
#include <string>

namespace font_baker {

bool BakeSpriteFont(const std::string& font_file, float pixel_size, const std::string& characters,
                    const std::string& out, const std::string& texture);

}  // namespace font_baker
