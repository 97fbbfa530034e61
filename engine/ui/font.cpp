#include "engine/ui/font.h"

#include <map>
#include <unordered_map>
#include <vector>

// The implementation stays private to this file so it cannot clash with another copy of the
// library linked elsewhere.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/core/log.h"
#include "engine/ui/ui_asset.h"

namespace engine {

struct Font::Impl {
    std::string data;
    stbtt_fontinfo info{};
    float units_per_em = 1;
    int ascent = 0, descent = 0, line_gap = 0;
    FontAtlas atlas;
    std::unordered_map<uint64_t, Glyph> glyphs;
    // Looking a character up in the font's tables is slow next to a hash map.
    struct Metrics {
        int index;
        int advance;
    };
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<uint64_t, int> kerning;

    float Scale(float size) const { return size / units_per_em; }
    const Metrics& MetricsOf(char32_t character);
    Glyph Rasterise(char32_t character, int pixel_size);
};

const Font::Impl::Metrics& Font::Impl::MetricsOf(char32_t character) {
    if (auto it = metrics.find(character); it != metrics.end())
        return it->second;
    Metrics m{stbtt_FindGlyphIndex(&info, static_cast<int>(character)), 0};
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info, m.index, &m.advance, &bearing);
    return metrics.emplace(character, m).first->second;
}

Glyph Font::Impl::Rasterise(char32_t character, int pixel_size) {
    Glyph glyph;
    float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixel_size));
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&info, static_cast<int>(character), scale, scale, &x0, &y0, &x1,
                                &y1);
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0)
        return glyph;
    std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h);
    stbtt_MakeCodepointBitmap(&info, bitmap.data(), w, h, w, scale, scale,
                              static_cast<int>(character));
    int x = 0, y = 0;
    if (!atlas.Add(bitmap.data(), w, h, x, y)) {
        // Full: start again; glyphs still wanted come back on their next use.
        atlas.Clear();
        glyphs.clear();
        if (!atlas.Add(bitmap.data(), w, h, x, y))
            return glyph;
    }
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    // The box's y runs downwards from the baseline.
    glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    float aw = static_cast<float>(atlas.width()), ah = static_cast<float>(atlas.height());
    glyph.uv = {x / aw, y / ah, w / aw, h / ah};
    return glyph;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromData(std::string data) {
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(data);
    const auto* bytes = reinterpret_cast<const unsigned char*>(impl->data.data());
    int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    if (impl->data.size() < 12 || offset < 0 || !stbtt_InitFont(&impl->info, bytes, offset))
        return nullptr;
    impl->units_per_em = 1 / stbtt_ScaleForMappingEmToPixels(&impl->info, 1);
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->line_gap);
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Load(std::string_view resource_path) {
    // Fonts live as long as the program: every text of a kind shares one atlas.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    if (auto it = loaded.find(resource_path); it != loaded.end())
        return it->second;
    std::shared_ptr<Font> font;
    if (auto data = ReadUiAsset(resource_path, ".ttf"))
        font = FromData(std::move(*data));
    if (!font) {
        log::Error("Font not found or unreadable: " + std::string(resource_path));
        return nullptr;
    }
    loaded.emplace(std::string(resource_path), font);
    return font;
}

float Font::Ascent(float size) const {
    return impl_->ascent * impl_->Scale(size);
}
float Font::Descent(float size) const {
    return -impl_->descent * impl_->Scale(size);
}
float Font::LineHeight(float size) const {
    return (impl_->ascent - impl_->descent + impl_->line_gap) * impl_->Scale(size);
}

float Font::Advance(char32_t character, float size) const {
    return impl_->MetricsOf(character).advance * impl_->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
    auto it = impl_->kerning.find(key);
    if (it == impl_->kerning.end()) {
        int a = impl_->MetricsOf(left).index, b = impl_->MetricsOf(right).index;
        it = impl_->kerning.emplace(key, stbtt_GetGlyphKernAdvance(&impl_->info, a, b)).first;
    }
    return it->second * impl_->Scale(size);
}

bool Font::HasCharacter(char32_t character) const {
    return impl_->MetricsOf(character).index != 0;
}

const Glyph& Font::GetGlyph(char32_t character, int pixel_size) {
    uint64_t key = (static_cast<uint64_t>(character) << 16) | static_cast<uint16_t>(pixel_size);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end())
        return it->second;
    Glyph glyph = impl_->Rasterise(character, pixel_size);
    return impl_->glyphs.emplace(key, glyph).first->second;
}

const FontAtlas& Font::atlas() const {
    return impl_->atlas;
}

}  // namespace engine
