#pragma once
// A UI text drawn with a TrueType font resource (DejaVu Sans unless set): size in canvas units,
// alignment in its rectangle, word wrap or overflow, and optionally the largest size between a
// minimum and a maximum at which the whole text fits ("best fit").
#include <array>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;

class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    // Font resource path.
    std::string font = "fonts/DejaVuSans";
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Width of the text on one line per paragraph, and its height wrapped at the current width.
    float preferredWidth();
    float preferredHeight();
    // The size the text is drawn at: fontSize, or the best fit.
    int resolvedFontSize();
    // Lines and glyph positions as they are drawn.
    TextLayout Layout();
    // The loaded font, or null when the resource is missing.
    Font* fontAsset();

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
    UiTextureView mainTexture() const override;

    float GetMinSize(int) const override { return 0; }
    float GetPreferredSize(int axis) const override;
    float GetFlexibleSize(int) const override { return -1; }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

  private:
    // Texts are laid out several times a frame (sizes for the layout, then the mesh), mostly
    // with the same settings, so recent layouts are kept.
    struct CachedLayout {
        std::u32string characters;
        TextLayoutSettings settings;
        TextLayout layout;
        bool used = false;
    };
    struct CachedFit {
        std::u32string characters;
        TextLayoutSettings settings;
        int min = 0, max = 0;
        int size = 0;
        bool used = false;
        // The layout of the size being tried, kept for its storage.
        TextLayout trial;
    };

    const std::u32string& Characters();
    void ReserveForValues(size_t bytes);
    TextLayoutSettings Settings(int size, bool wrap, bool truncate, const Vector2& extents) const;
    const TextLayout& LayoutFor(const TextLayoutSettings& settings);
    int FitSize(const Vector2& extents);
    bool wraps() const { return horizontalOverflow == HorizontalWrapMode::Wrap; }

    std::shared_ptr<Font> font_;
    std::string loaded_font_;
    bool decoded_ = false;
    std::string decoded_text_;
    std::u32string characters_;
    std::array<CachedLayout, 4> layouts_;
    size_t next_layout_ = 0;
    CachedFit fit_;
    // Room kept in every buffer above once the text has changed, in bytes of UTF-8.
    size_t reserved_ = 0;
    float preferred_[2] = {0, 0};
};

}  // namespace engine
