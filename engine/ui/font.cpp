#include "engine/ui/font.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

// FreeType reads untrusted font files safely: a damaged file fails to open or gives blank
// glyphs, it never reads outside the bytes it was given.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/resources/resources.h"
#include "engine/ui/ui_asset.h"

namespace engine {
namespace {

// Glyphs larger than this are drawn at this size; the atlas could not hold them anyway.
constexpr int kMaxPixelSize = 512;
// No sound glyph is wider or taller than a few ems.
constexpr int kMaxGlyphEms = 4;

}  // namespace

struct Font::Impl {
    std::string data;  // FreeType reads the face from these bytes while it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float units_per_em = 1;
    int ascent = 0, descent = 0, line_gap = 0;
    FontAtlas atlas;
    std::unordered_map<uint64_t, Glyph> glyphs;
    // Looking a character up in the font's tables is slow next to a hash map.
    struct Metrics {
        FT_UInt index;
        FT_Fixed advance;  // font units
    };
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<uint64_t, FT_Pos> kerning;
    // The pairs of printable ASCII characters, all looked up the first time one is asked for:
    // counters and prices meet new pairs of digits for a long time, and each would be a new
    // entry in the map above, an allocation in the middle of play.
    static constexpr char32_t kFirstAscii = U' ', kLastAscii = U'~';
    static constexpr size_t kAsciiCount = kLastAscii - kFirstAscii + 1;
    std::vector<FT_Pos> ascii_kerning;

    static bool IsAscii(char32_t c) { return c >= kFirstAscii && c <= kLastAscii; }
    FT_Pos KerningOf(char32_t left, char32_t right);

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    bool Open();
    float Scale(float size) const { return size / units_per_em; }
    const Metrics& MetricsOf(char32_t character);
    Glyph Rasterise(char32_t character, int pixel_size);
};

bool Font::Impl::Open() {
    if (FT_Init_FreeType(&library) != 0)
        return false;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()),
                           static_cast<FT_Long>(data.size()), 0, &face) != 0) {
        face = nullptr;
        return false;
    }
    // Only outline fonts scale to every UI size.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        return false;
    units_per_em = static_cast<float>(face->units_per_EM);
    ascent = face->ascender;
    descent = face->descender;
    line_gap = std::max(0, face->height - (face->ascender - face->descender));
    return true;
}

const Font::Impl::Metrics& Font::Impl::MetricsOf(char32_t character) {
    if (auto it = metrics.find(character); it != metrics.end())
        return it->second;
    Metrics m{FT_Get_Char_Index(face, static_cast<FT_ULong>(character)), 0};
    if (FT_Get_Advance(face, m.index, FT_LOAD_NO_SCALE, &m.advance) != 0)
        m.advance = 0;
    return metrics.emplace(character, m).first->second;
}

Glyph Font::Impl::Rasterise(char32_t character, int pixel_size) {
    Glyph glyph;
    const FT_UInt index = MetricsOf(character).index;
    const auto pixels = static_cast<FT_UInt>(std::clamp(pixel_size, 1, kMaxPixelSize));
    // Unhinted outlines keep the shapes the font's metrics describe at every size. A damaged
    // outline may claim any size: measure it before it is rendered into a bitmap.
    if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return glyph;
    const FT_Glyph_Metrics& box = face->glyph->metrics;
    const FT_Pos limit = static_cast<FT_Pos>(kMaxGlyphEms * pixels) * 64;  // 26.6 fixed point
    if (box.width > limit || box.height > limit ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    if (w <= 0 || h <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr)
        return glyph;
    std::vector<uint8_t> top_down(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        // A negative pitch stores the rows bottom up.
        const int source_row = bitmap.pitch >= 0 ? row : h - 1 - row;
        const uint8_t* from =
            bitmap.buffer + static_cast<ptrdiff_t>(source_row) * std::abs(bitmap.pitch);
        std::copy(from, from + w, top_down.begin() + static_cast<ptrdiff_t>(row) * w);
    }
    int x = 0, y = 0;
    if (!atlas.Add(top_down.data(), w, h, x, y)) {
        // Full: start again; glyphs still wanted come back on their next use.
        atlas.Clear();
        glyphs.clear();
        if (!atlas.Add(top_down.data(), w, h, x, y))
            return glyph;
    }
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    glyph.offset = {static_cast<float>(face->glyph->bitmap_left),
                    static_cast<float>(face->glyph->bitmap_top - h)};
    float aw = static_cast<float>(atlas.width()), ah = static_cast<float>(atlas.height());
    glyph.uv = {static_cast<float>(x) / aw, static_cast<float>(y) / ah, static_cast<float>(w) / aw,
                static_cast<float>(h) / ah};
    return glyph;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromData(std::string data) {
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(data);
    if (!impl->Open())
        return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Load(std::string_view resource_path) {
    // Fonts live as long as the program: every text of a kind shares one atlas.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    if (auto it = loaded.find(resource_path); it != loaded.end())
        return it->second;
    const std::string failure_key = std::string(resource_path) + ".ttf";
    if (Resources::HasFailed(failure_key))
        return nullptr;
    std::shared_ptr<Font> font;
    if (auto data = ReadUiAsset(resource_path, ".ttf"))
        font = FromData(std::move(*data));
    if (!font) {
        Resources::ReportFailure(failure_key,
                                 "Font not found or unreadable: " + std::string(resource_path));
        return nullptr;
    }
    loaded.emplace(std::string(resource_path), font);
    return font;
}

float Font::Ascent(float size) const {
    return static_cast<float>(impl_->ascent) * impl_->Scale(size);
}
float Font::Descent(float size) const {
    return static_cast<float>(-impl_->descent) * impl_->Scale(size);
}
float Font::LineHeight(float size) const {
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->line_gap) *
           impl_->Scale(size);
}

float Font::Advance(char32_t character, float size) const {
    return static_cast<float>(impl_->MetricsOf(character).advance) * impl_->Scale(size);
}

FT_Pos Font::Impl::KerningOf(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(face))
        return 0;
    auto look_up = [this](char32_t a, char32_t b) {
        FT_Vector delta{0, 0};
        if (FT_Get_Kerning(face, MetricsOf(a).index, MetricsOf(b).index, FT_KERNING_UNSCALED,
                           &delta) != 0)
            delta.x = 0;
        return delta.x;
    };
    if (IsAscii(left) && IsAscii(right)) {
        if (ascii_kerning.empty()) {
            ascii_kerning.resize(kAsciiCount * kAsciiCount);
            for (size_t a = 0; a < kAsciiCount; ++a)
                for (size_t b = 0; b < kAsciiCount; ++b)
                    ascii_kerning[a * kAsciiCount + b] =
                        look_up(kFirstAscii + static_cast<char32_t>(a),
                                kFirstAscii + static_cast<char32_t>(b));
        }
        return ascii_kerning[(left - kFirstAscii) * kAsciiCount + (right - kFirstAscii)];
    }
    uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
    auto it = kerning.find(key);
    if (it == kerning.end())
        it = kerning.emplace(key, look_up(left, right)).first;
    return it->second;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    return static_cast<float>(impl_->KerningOf(left, right)) * impl_->Scale(size);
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
