#pragma once
// Lines and glyph positions of a text in a box: explicit line breaks, optional word wrap at the
// box's width (a word longer than the line is broken between characters), lines that do not fit
// the height dropped when truncating, and alignment in both directions.
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Font;

struct TextLayoutSettings {
    const Font* font = nullptr;
    float fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    // The box, in the same units as fontSize.
    Vector2 extents;
};

struct PlacedGlyph {
    char32_t character;
    // Pen position on the baseline, relative to the box's bottom-left corner.
    Vector2 pen;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;   // widest line
    float height = 0;  // all lines, including any dropped by truncation
    int lineCount = 0;
    // Whether every line fitted the height and, without wrapping, the width.
    bool fits = true;
};

TextLayout LayoutText(std::u32string_view text, const TextLayoutSettings& settings);
// The same into `out`, whose glyph list keeps its storage: a text laid out again allocates
// nothing once it has held as many glyphs (the lines are gathered in storage kept per thread).
void LayoutText(std::u32string_view text, const TextLayoutSettings& settings, TextLayout& out);

}  // namespace engine
