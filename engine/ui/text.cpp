/*
 * Lays out a string and turns it into textured quads, caching each stage. Drawing and measuring
 * follow the same path: fontAsset loads the font, FitSize picks a size, Settings gathers the
 * inputs, and LayoutFor returns a cached layout or makes one. fontAsset has to run before
 * Settings, which reads font_ directly. The caches compare their inputs on each call, so the
 * public fields can be changed freely with no notification.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Decides whether a cached layout can be reused. A setting that affects layout but is not compared
// here would leave stale text on screen.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.truncate == b.truncate &&
           a.extents == b.extents;
}

}  // namespace

Font* Text::fontAsset() {
    // A changed font name triggers a reload, and a failed load is tried again on the next call.
    if (!font_ || loaded_font_ != font) {
        loaded_font_ = font;
        font_ = Font::Load(font);
    }
    return font_.get();
}

const std::u32string& Text::Characters() {
    if (!decoded_ || decoded_text_ != text) {
        // The first decode reserves nothing, so text that never changes takes no extra memory.
        if (decoded_)
            ReserveForValues(text.size());
        decoded_ = true;
        decoded_text_.assign(text);
        DecodeUtf8(text, characters_);
    }
    return characters_;
}

void Text::ReserveForValues(size_t bytes) {
    // A text whose value changes is laid out into each cached slot in turn: room for the longest
    // value yet, in every buffer at once, lets each later value reuse what is kept. A UTF-8 byte
    // count bounds the characters and the glyphs.
    constexpr size_t kShortValue = 16;
    if (bytes <= reserved_)
        return;
    // Grows only: going from 5 to 12 bytes reserves 16, and a later value of 20 bytes raises it to
    // 20.
    reserved_ = std::max(bytes, kShortValue);
    decoded_text_.reserve(reserved_);
    characters_.reserve(reserved_);
    for (CachedLayout& c : layouts_) {
        c.characters.reserve(reserved_);
        c.layout.glyphs.reserve(reserved_);
    }
    fit_.characters.reserve(reserved_);
    fit_.trial.glyphs.reserve(reserved_);
}

TextLayoutSettings Text::Settings(int size, bool wrap, bool truncate,
                                  const Vector2& extents) const {
    TextLayoutSettings s;
    s.font = font_.get();
    s.fontSize = static_cast<float>(size);
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncate = truncate;
    s.extents = extents;
    return s;
}

// The returned reference points into a slot and holds only until that slot is reused. Slots are
// replaced in turn, so measuring and drawing with different settings can each keep a layout.
const TextLayout& Text::LayoutFor(const TextLayoutSettings& settings) {
    const std::u32string& characters = Characters();
    for (const CachedLayout& c : layouts_)
        if (c.used && SameSettings(c.settings, settings) && c.characters == characters)
            return c.layout;
    // Each slot keeps its storage: a text laid out again allocates nothing once warm.
    CachedLayout& slot = layouts_[next_layout_];
    next_layout_ = (next_layout_ + 1) % layouts_.size();
    slot.characters.assign(characters);
    slot.settings = settings;
    LayoutText(characters, settings, slot.layout);
    slot.used = true;
    return slot.layout;
}

int Text::FitSize(const Vector2& extents) {
    if (!resizeTextForBestFit || !fontAsset())
        return fontSize;
    // The size is the answer being looked for, so the key holds 0 in its place.
    TextLayoutSettings key = Settings(0, wraps(), false, extents);
    const std::u32string& characters = Characters();
    if (fit_.used && SameSettings(fit_.settings, key) && fit_.min == resizeTextMinSize &&
        fit_.max == resizeTextMaxSize && fit_.characters == characters)
        return fit_.size;
    // The largest size that fits; fitting only gets harder as the size grows.
    int lo = resizeTextMinSize, hi = resizeTextMaxSize;
    while (lo < hi) {
        // Rounding up is what ends the loop. With lo = 10 and hi = 11, rounding down would test 10
        // again and again; rounding up tests 11 and settles either way. If no size fits, the
        // minimum comes back untested.
        int mid = (lo + hi + 1) / 2;
        TextLayoutSettings s = key;
        s.fontSize = static_cast<float>(mid);
        LayoutText(characters, s, fit_.trial);
        if (fit_.trial.fits && fit_.trial.width <= extents.x + 1e-3f)
            lo = mid;
        else
            hi = mid - 1;
    }
    fit_.characters.assign(characters);
    fit_.settings = key;
    fit_.min = resizeTextMinSize;
    fit_.max = resizeTextMaxSize;
    fit_.size = lo;
    fit_.used = true;
    return lo;
}

int Text::resolvedFontSize() {
    return FitSize(rectTransform().rect().size());
}

// Returns a copy, so unlike the reference from LayoutFor it outlives later layouts.
TextLayout Text::Layout() {
    if (!fontAsset())
        return {};
    Vector2 extents = rectTransform().rect().size();
    return LayoutFor(Settings(FitSize(extents), wraps(),
                              verticalOverflow == VerticalWrapMode::Truncate, extents));
}

float Text::preferredWidth() {
    if (!fontAsset())
        return 0;
    Vector2 extents = rectTransform().rect().size();
    // Measured without wrapping, so the current width does not break the lines.
    return LayoutFor(Settings(FitSize(extents), false, false, extents)).width;
}

float Text::preferredHeight() {
    if (!fontAsset())
        return 0;
    Vector2 extents = rectTransform().rect().size();
    // Wrapping uses the current width, so the width should be settled before this is asked.
    // Truncation is off to count the lines that would be cut.
    return LayoutFor(Settings(FitSize(extents), wraps(), false, extents)).height;
}

void Text::CalculateLayoutInputHorizontal() {
    preferred_[0] = preferredWidth();
}
void Text::CalculateLayoutInputVertical() {
    preferred_[1] = preferredHeight();
}
float Text::GetPreferredSize(int axis) const {
    // Gives the value stored by the last calculation for that axis, 0 for width and 1 for height;
    // it does not measure again.
    return preferred_[axis];
}

UiTextureView Text::mainTexture() const {
    // Being const, this cannot load the font, and gives an empty view until fontAsset has done so.
    return font_ ? UiTextureView{"", &font_->atlas()} : UiTextureView{};
}

void Text::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    Font* f = fontAsset();
    if (!f || text.empty())
        return;
    Vector2 extents = context.rect.size();
    int size = FitSize(extents);
    const TextLayout& layout =
        LayoutFor(Settings(size, wraps(), verticalOverflow == VerticalWrapMode::Truncate, extents));
    // Rasterise at the size the text covers on screen, then map pixels back to own units.
    float scale = context.pixelScale > 0 ? context.pixelScale : 1;
    // At least one pixel, since the next line divides by it.
    int pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    // Uses the rounded pixel size so that the quads keep their size in units. Size 15 at scale 1.5
    // rasterises at 23 pixels, and each pixel then covers 15 / 23 of a unit.
    float to_units = static_cast<float>(size) / static_cast<float>(pixel_size);
    Vector2 origin = context.rect.position();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = f->GetGlyph(placed.character, pixel_size);
        // Glyphs without a picture, such as spaces, need no quad; the pen positions already
        // include their advance.
        if (g.size.x <= 0)
            continue;
        Vector2 lo = origin + placed.pen + g.offset * to_units;
        mesh.AddRect({lo.x, lo.y, g.size.x * to_units, g.size.y * to_units}, g.uv, color);
    }
}

}  // namespace engine
