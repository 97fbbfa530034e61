/*
 * Checks text from bytes to mesh: UTF-8 decoding, font metrics, line layout, and the Text
 * component that builds on them. The layout tests set the font size to the em size, so expected
 * positions are plain sums of font table units, with y growing upwards from the bottom of the box.
 * The component tests use size 20 on a canvas and scale the same units by 20 / 2048. A different
 * font file would invalidate the numbers throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// DejaVu Sans, from its tables: 2048 units per em, ascender 1901, descender -483, no line gap;
// advances: "0" 1303 (every digit), " " 651, "A" 1401. At size 2048 one unit is one font unit.
constexpr float kEm = 2048;
// 2384 units from one baseline to the next, as there is no line gap to add.
constexpr float kLine = 1901 + 483;
constexpr float kDigit = 1303;

std::shared_ptr<Font> Sans() {
    return Font::Load("fonts/DejaVuSans");
}

TextLayout Lay(const char* text, Vector2 box, TextAnchor anchor = TextAnchor::UpperLeft,
               bool wrap = true, bool truncate = true) {
    // The settings hold only a raw pointer, so the font is kept in a static that outlives each
    // layout; it is loaded on the first call.
    static std::shared_ptr<Font> font = Sans();
    TextLayoutSettings s;
    s.font = font.get();
    s.fontSize = kEm;
    s.alignment = anchor;
    s.wrap = wrap;
    s.truncate = truncate;
    s.extents = box;
    return LayoutText(DecodeUtf8(text), s);
}

TEST(FontTest, MetricsScaleFromTheFontTables) {
    auto font = Sans();
    ASSERT_NE(font, nullptr);
    EXPECT_NEAR(font->Ascent(100), 1901 * 100 / kEm, 1e-3f);
    // The font table stores the descender as -483, but Descent returns a positive distance: 483 *
    // 100 / 2048 = 23.58.
    EXPECT_NEAR(font->Descent(100), 483 * 100 / kEm, 1e-3f);
    EXPECT_NEAR(font->LineHeight(100), kLine * 100 / kEm, 1e-3f);
    EXPECT_NEAR(font->Advance(U'A', 100), 1401 * 100 / kEm, 1e-3f);
    EXPECT_NEAR(font->Advance(U'0', 100), kDigit * 100 / kEm, 1e-3f);
    EXPECT_TRUE(font->HasCharacter(U'é'));
    EXPECT_FALSE(font->HasCharacter(U'\u4E2D'));
    EXPECT_EQ(Font::Load("fonts/DejaVuSans"), font) << "loaded once and shared";

    const Glyph& zero = font->GetGlyph(U'0', 32);
    EXPECT_GT(zero.size.x, 0);
    EXPECT_GT(zero.size.y, 0);
    // A blank has an advance but no picture, so its glyph size is zero.
    EXPECT_EQ(font->GetGlyph(U' ', 32).size, Vector2::zero);
    // The version is read after "0" at size 32 has been made, so asking for the same character and
    // size again must leave it alone.
    uint64_t version = font->atlas().version();
    font->GetGlyph(U'0', 32);
    EXPECT_EQ(font->atlas().version(), version) << "a cached glyph does not touch the atlas";
}

TEST(FontTest, AMissingFontIsReportedAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(Font::Load("fonts/NoSuchFont"), nullptr);
    EXPECT_TRUE(log.Contains("fonts/NoSuchFont"));
    EXPECT_EQ(Font::FromData("not a font"), nullptr);
}

TEST(TextLayoutTest, WordsWrapAtTheBoxWidth) {
    struct Case {
        const char* text;
        float width;
        int lines;
        float widest;
    };
    const Case cases[] = {
        {"00 00 00", 3000, 3, 2 * kDigit},            // "00 00" is 5863 wide
        {"00 00 00", 6000, 2, 4 * kDigit + 651},      // "00 00" fits, "00 00 00" does not
        {"00 00 00", 9200, 1, 6 * kDigit + 2 * 651},  // all of it: 9120
        {"0000000", 3000, 4, 2 * kDigit},             // a long word breaks between characters
        {"0\n\n0", 9000, 3, kDigit},                  // an empty line still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The box is far taller than the 9536 units of four lines, so only the width decides the
        // result.
        TextLayout layout = Lay(c.text, {c.width, 100000});
        EXPECT_EQ(layout.lineCount, c.lines);
        // The blank at a wrap does not count towards the width: the first case expects 2606, not
        // 2606 + 651. In the long word three digits need 3909, so 3000 holds two and the lines
        // take 2, 2, 2 and 1.
        EXPECT_NEAR(layout.width, c.widest, 1e-2f);
        EXPECT_NEAR(layout.height, static_cast<float>(c.lines) * kLine, 1e-2f);
        EXPECT_TRUE(layout.fits);
    }
}

TEST(TextLayoutTest, AlignmentPlacesTheBaselines) {
    struct Case {
        TextAnchor anchor;
        float pen_x, baseline;
    };
    // One "0" in a 3000 x 10000 box: 1697 units to spare across, 7616 down.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 10000 - 1901},
        {TextAnchor::MiddleCenter, 1697 / 2.0f, 10000 - 7616 / 2.0f - 1901},
        {TextAnchor::LowerRight, 1697, 483},
    };
    for (const Case& c : cases) {
        TextLayout layout = Lay("0", {3000, 10000}, c.anchor);
        ASSERT_EQ(layout.glyphs.size(), 1u);
        // Across, 3000 - 1303 leaves 1697: none of it goes before the digit on the left, half in
        // the middle, all on the right.
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.pen_x, 1e-2f);
        // The upper baseline is one ascender below the top, at 8099. The lowest one is at 483,
        // which leaves room for the descender above the bottom edge.
        EXPECT_NEAR(layout.glyphs[0].pen.y, c.baseline, 1e-2f);
    }
    TextLayout two = Lay("0\n00", {3000, 10000}, TextAnchor::UpperRight);
    ASSERT_EQ(two.glyphs.size(), 3u);
    // The line break yields no glyph, so index 1 is the first digit of the second line. Each line
    // is aligned by its own width: "00" starts at 3000 - 2606 = 394.
    EXPECT_NEAR(two.glyphs[1].pen.x, 3000 - 2 * kDigit, 1e-2f);
    EXPECT_NEAR(two.glyphs[1].pen.y, 10000 - 1901 - kLine, 1e-2f);
}

TEST(TextLayoutTest, LinesThatDoNotFitTheHeightAreDroppedWhenTruncating) {
    TextLayout cut = Lay("0\n0\n0", {3000, 2 * kLine + 1});
    // The box is 4769 high and two lines take 4768, so the third loses its glyph. lineCount still
    // reports 3, which lets a caller see that text was cut.
    EXPECT_EQ(cut.glyphs.size(), 2u);
    EXPECT_EQ(cut.lineCount, 3);
    EXPECT_FALSE(cut.fits);
    TextLayout overflowing =
        Lay("0\n0\n0", {3000, 2 * kLine + 1}, TextAnchor::UpperLeft, true, false);
    // Without truncation the glyphs stay, but `fits` is still false, so it describes the box and
    // not what was dropped.
    EXPECT_EQ(overflowing.glyphs.size(), 3u);
    EXPECT_FALSE(overflowing.fits);
    EXPECT_FALSE(Lay("000", {1000, 100000}, TextAnchor::UpperLeft, false).fits)
        << "without wrapping a line wider than the box does not fit";
}

class TextTest : public ui_testing::UiFixture {
  protected:
    TextTest() : canvas(MakeCanvas("Hud")) {}
    // No font is set here; the widths expected below rely on the component's default having the
    // DejaVu Sans measures above.
    Text& Make(const char* content, Vector2 size) {
        auto* text = MakeRect("Label", *canvas, {}, size).gameObject().AddComponent<Text>();
        text->text = content;
        text->fontSize = 20;
        return *text;
    }
    GameObject* canvas;
};

TEST_F(TextTest, PreferredSizeIsTheWidestLineAndAllLines) {
    Text& text = Make("00\n0000", {1000, 10});
    // The second line decides: 4 * 1303 * 20 / 2048 = 50.9. The height is 46.6 for two lines even
    // though the box is only 10 high.
    EXPECT_NEAR(text.preferredWidth(), 4 * kDigit * 20 / kEm, 1e-3f);
    EXPECT_NEAR(text.preferredHeight(), 2 * kLine * 20 / kEm, 1e-3f);
}

TEST_F(TextTest, BestFitFindsTheLargestSizeThatFits) {
    // "0000" is 2.5449 units wide per unit of size: 20 fits in 51, 21 does not.
    Text& wide = Make("0000", {51, 1000});
    wide.resizeTextForBestFit = true;
    wide.resizeTextMinSize = 10;
    wide.resizeTextMaxSize = 40;
    // With wrapping, "0000" could break between characters and larger sizes would fit in the 1000
    // of height, so overflow is needed for the width to be the limit.
    wide.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(wide.resolvedFontSize(), 20);

    // One line is 1.1641 units tall per unit of size: 15 fits in 17.5, 16 does not.
    Text& tall = Make("0000", {1000, 17.5f});
    tall.resizeTextForBestFit = true;
    EXPECT_EQ(tall.resolvedFontSize(), 15);

    // At 30 a line is about 34.9 high and does not fit in 17.5, yet the minimum wins over fitting.
    tall.resizeTextMinSize = 30;
    EXPECT_EQ(tall.resolvedFontSize(), 30) << "never below the minimum";
    tall.resizeTextForBestFit = false;
    // With best fit off, the plain fontSize set by Make applies again.
    EXPECT_EQ(tall.resolvedFontSize(), 20);
}

TEST_F(TextTest, MeshHasAQuadPerVisibleCharacterOnTheFontAtlas) {
    Text& text = Make("0 0", {1000, 100});
    UiMesh mesh;
    text.PopulateMesh(mesh, {2, text.rectTransform().rect()});
    // Four vertices for each of the two digits.
    EXPECT_EQ(mesh.vertices.size(), 8u) << "the blank has no picture";
    ASSERT_NE(text.fontAsset(), nullptr);
    EXPECT_EQ(text.mainTexture().fontAtlas, &text.fontAsset()->atlas());
    // The second "0" starts one digit and one blank after the first.
    float step = (kDigit + 651) * 20 / kEm;
    // Vertex 4 is the first corner of the second quad, about 19.08 to the right of vertex 0. The
    // tolerance leaves room for a shift of half a unit.
    EXPECT_NEAR(mesh.vertices[4].position.x - mesh.vertices[0].position.x, step, 0.51f);
}

TEST(Utf8Test, DecodesCodePointsAndReplacesBadBytes) {
    // One, two and three byte sequences in a row; the next check covers four bytes.
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'A', U'é', U'€'}));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x9A\x82"), std::u32string{U'\U0001F682'});
    // The literal is split because "b" is a hex digit and would otherwise become part of the \xFF
    // escape.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              (std::u32string{U'a', U'\uFFFD', U'b'}));
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string{U'\uFFFD'}) << "cut short";
    // The lead byte expects a continuation and "(" is not one, so only the lead byte is replaced
    // and "(" is decoded on its own.
    EXPECT_EQ(DecodeUtf8("\xC3(x"), (std::u32string{U'\uFFFD', U'(', U'x'}));
}

}  // namespace
