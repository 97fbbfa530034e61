#pragma once
// A TrueType font for UI text: metrics at any size (a size is the em height in canvas units) and
// glyphs rasterised on demand into the font's atlas at whole pixel sizes.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/font_atlas.h"

namespace engine {

struct Glyph {
    // Pixels of the bitmap (zero for blanks), and its bottom-left corner relative to the pen on
    // the baseline, y up.
    Vector2 size;
    Vector2 offset;
    // Area of the atlas, v up.
    Rect uv;
};

class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font resource ("fonts/DejaVuSans" for assets/fonts/DejaVuSans.ttf), loaded once and
    // shared; nothing (with an error line) when it is missing or unreadable.
    static std::shared_ptr<Font> Load(std::string_view resource_path);
    // A font from the bytes of a TrueType file; nothing when they are not one.
    static std::shared_ptr<Font> FromData(std::string data);

    // Above the baseline, below it (positive), and baseline to baseline.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const;
    float Advance(char32_t character, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasCharacter(char32_t character) const;

    // The glyph at this pixel size, rasterised into the atlas on first use.
    const Glyph& GetGlyph(char32_t character, int pixel_size);
    const FontAtlas& atlas() const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
