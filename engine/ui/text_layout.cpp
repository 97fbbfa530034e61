/*
 * Turns a string and its settings into glyph pen positions in two stages. The text is split at
 * line feeds and, when wrapping, broken into measured lines; those lines are then aligned in the
 * box and their glyphs placed. Lines are views into the caller's string, so none may outlive the
 * call. Widths are summed by the same rule that later moves the pen, advance plus kerning between
 * neighbours, and the two must stay in step or centred and right-aligned text would shift.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/font.h"

namespace engine {
namespace {

struct Line {
    std::u32string_view text;
    float width;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r';
}

class Measurer {
  public:
    Measurer(const Font& font, float size) : font_(font), size_(size) {}
    float Width(std::u32string_view text) const {
        float w = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            w += font_.Advance(text[i], size_);
            // Kerning belongs to a pair, so the last character adds none.
            if (i + 1 < text.size())
                w += font_.Kerning(text[i], text[i + 1], size_);
        }
        return w;
    }

  private:
    const Font& font_;
    float size_;
};

std::u32string_view TrimEnd(std::u32string_view s) {
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Greedy word wrap of one paragraph (no line feeds) into lines no wider than `limit`.
void Wrap(std::u32string_view paragraph, float limit, const Measurer& m, std::vector<Line>& out) {
    // With characters 10 wide, no kerning and a limit of 55, "one two three" becomes three lines:
    // "one two" would be 70 and "two three" 90, while "three" alone is 50.
    while (true) {
        // Longest prefix that ends at a word boundary and fits.
        size_t end = 0;
        size_t i = 0;
        while (i < paragraph.size()) {
            size_t word_end = i;
            while (word_end < paragraph.size() && IsSpace(paragraph[word_end]))
                ++word_end;
            while (word_end < paragraph.size() && !IsSpace(paragraph[word_end]))
                ++word_end;
            // Measured from the start of the line, so that spaces and kerning between words count.
            // Trimming matters for spaces that end the paragraph: they never push it onto another
            // line.
            if (m.Width(TrimEnd(paragraph.substr(0, word_end))) > limit)
                break;
            end = word_end;
            i = word_end;
        }
        if (end == paragraph.size()) {
            out.push_back({paragraph, m.Width(TrimEnd(paragraph))});
            return;
        }
        if (end == 0) {
            // Not even the first word fits: break it between characters (at least one).
            end = 1;
            while (end < paragraph.size() && m.Width(paragraph.substr(0, end + 1)) <= limit)
                ++end;
        }
        std::u32string_view line = TrimEnd(paragraph.substr(0, end));
        out.push_back({line, m.Width(line)});
        paragraph.remove_prefix(end);
        while (!paragraph.empty() && IsSpace(paragraph.front()))
            paragraph.remove_prefix(1);
        // Nothing but spaces was left after the break, so no empty line is added.
        if (paragraph.empty())
            return;
    }
}

}  // namespace

TextLayout LayoutText(std::u32string_view text, const TextLayoutSettings& s) {
    TextLayout layout;
    LayoutText(text, s, layout);
    return layout;
}

void LayoutText(std::u32string_view text, const TextLayoutSettings& s, TextLayout& layout) {
    // The glyph list is set aside because resetting the layout would otherwise drop its storage.
    std::vector<PlacedGlyph> glyphs = std::move(layout.glyphs);
    glyphs.clear();
    layout = {};
    layout.glyphs = std::move(glyphs);
    // Without a font or a positive size the result has no lines and still reports that it fits.
    if (!s.font || s.fontSize <= 0)
        return;
    const Font& font = *s.font;
    Measurer measure(font, s.fontSize);

    // Views into `text`, only for this call.
    thread_local std::vector<Line> lines;
    lines.clear();
    size_t start = 0;
    // The end position is included, so an empty text gives one empty line and "a\n" gives two.
    while (start <= text.size()) {
        size_t feed = text.find(U'\n', start);
        std::u32string_view paragraph = text.substr(
            start, feed == std::u32string_view::npos ? std::u32string_view::npos : feed - start);
        if (s.wrap && !paragraph.empty())
            Wrap(paragraph, s.extents.x, measure, lines);
        else
            lines.push_back({paragraph, measure.Width(paragraph)});
        if (feed == std::u32string_view::npos)
            break;
        start = feed + 1;
    }

    float line_height = font.LineHeight(s.fontSize) * s.lineSpacing;
    layout.lineCount = static_cast<int>(lines.size());
    layout.height = line_height * static_cast<float>(lines.size());
    size_t kept = lines.size();
    if (s.truncate) {
        // A line is kept only when it fits whole.
        kept = 0;
        while (kept < lines.size() &&
               line_height * static_cast<float>(kept + 1) <= s.extents.y + 1e-3f)
            ++kept;
        if (kept < lines.size())
            layout.fits = false;
    } else if (layout.height > s.extents.y + 1e-3f) {
        layout.fits = false;
    }

    float block = line_height * static_cast<float>(kept);
    // Y grows upwards. For a block of 32 in a box of 100, top is 100, 66 or 32 for upper, middle
    // and lower. A block taller than the box makes the slack negative, so middle alignment spills
    // equally at both ends.
    float top = s.extents.y - (s.extents.y - block) * AlignmentOnAxis(s.alignment, 1);
    float ascent = font.Ascent(s.fontSize);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Dropped lines still count towards the width, so this comes before the skip below.
        layout.width = std::max(layout.width, line.width);
        if (!s.wrap && line.width > s.extents.x + 1e-3f)
            layout.fits = false;
        if (i >= kept)
            continue;
        float x = (s.extents.x - line.width) * AlignmentOnAxis(s.alignment, 0);
        float baseline = top - ascent - line_height * static_cast<float>(i);
        for (size_t k = 0; k < line.text.size(); ++k) {
            char32_t c = line.text[k];
            layout.glyphs.push_back({c, {x, baseline}});
            x += font.Advance(c, s.fontSize);
            if (k + 1 < line.text.size())
                x += font.Kerning(c, line.text[k + 1], s.fontSize);
        }
    }
    // Drops the views into the caller's text but keeps the capacity for the next call on this
    // thread.
    lines.clear();
}

}  // namespace engine
