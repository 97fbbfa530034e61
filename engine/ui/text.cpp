#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

namespace engine {

Font* Text::fontAsset() {
    if (!font_ || loaded_font_ != font) {
        loaded_font_ = font;
        font_ = Font::Load(font);
    }
    return font_.get();
}

TextLayoutSettings Text::Settings(int size, bool wrap) const {
    TextLayoutSettings s;
    s.font = font_.get();
    s.fontSize = static_cast<float>(size);
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.extents = rectTransform().rect().size();
    return s;
}

int Text::resolvedFontSize() {
    if (!resizeTextForBestFit || !fontAsset())
        return fontSize;
    // The largest size that fits; fitting only gets harder as the size grows.
    std::u32string chars = DecodeUtf8(text);
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    int lo = resizeTextMinSize, hi = resizeTextMaxSize;
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        TextLayoutSettings s = Settings(mid, wrap);
        s.truncate = false;
        TextLayout layout = LayoutText(chars, s);
        if (layout.fits && layout.width <= s.extents.x + 1e-3f)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

TextLayout Text::Layout() {
    if (!fontAsset())
        return {};
    return LayoutText(DecodeUtf8(text),
                      Settings(resolvedFontSize(), horizontalOverflow == HorizontalWrapMode::Wrap));
}

float Text::preferredWidth() {
    if (!fontAsset())
        return 0;
    TextLayoutSettings s = Settings(resolvedFontSize(), false);
    s.truncate = false;
    return LayoutText(DecodeUtf8(text), s).width;
}

float Text::preferredHeight() {
    if (!fontAsset())
        return 0;
    TextLayoutSettings s =
        Settings(resolvedFontSize(), horizontalOverflow == HorizontalWrapMode::Wrap);
    s.truncate = false;
    return LayoutText(DecodeUtf8(text), s).height;
}

void Text::CalculateLayoutInputHorizontal() {
    preferred_[0] = preferredWidth();
}
void Text::CalculateLayoutInputVertical() {
    preferred_[1] = preferredHeight();
}
float Text::GetPreferredSize(int axis) const {
    return preferred_[axis];
}

UiTextureRef Text::mainTexture() const {
    return font_ ? UiTextureRef{"", &font_->atlas()} : UiTextureRef{};
}

void Text::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    Font* f = fontAsset();
    if (!f || text.empty())
        return;
    int size = resolvedFontSize();
    TextLayout layout = LayoutText(DecodeUtf8(text),
                                   Settings(size, horizontalOverflow == HorizontalWrapMode::Wrap));
    // Rasterise at the size the text covers on screen, then map pixels back to own units.
    float scale = context.pixelScale > 0 ? context.pixelScale : 1;
    int pixel_size = std::max(1, static_cast<int>(std::lround(size * scale)));
    float to_units = static_cast<float>(size) / static_cast<float>(pixel_size);
    Vector2 origin = rectTransform().rect().position();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = f->GetGlyph(placed.character, pixel_size);
        if (g.size.x <= 0)
            continue;
        Vector2 lo = origin + placed.pen + g.offset * to_units;
        Rect quad{lo.x, lo.y, g.size.x * to_units, g.size.y * to_units};
        mesh.AddRect(quad, g.uv, color);
    }
}

}  // namespace engine
