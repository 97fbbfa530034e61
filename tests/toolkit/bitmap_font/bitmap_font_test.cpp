/*
 * Checks how a bitmap font label turns text into game objects: a row for each line and a picture
 * for each character the font has. SetText gets its pictures from the controller, which keeps a
 * pool of them, and the layout groups place them once the canvas updates its layout. The fixture
 * creates the controller before the label, because the label looks for one when it wakes. Sprites
 * are named by character code in decimal, so the text "12" is expected as "49" and "50".
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/bitmap_font_controller.h"

using namespace engine;
using railmoor::FontType;
using railmoor::UIBitmapFont;
using railmoor::UIBitmapFontController;

namespace {

// The name becomes the key in the font's dictionary, so "49" stands for the character 1. The pivot
// is in pixels, at the middle of the glyph.
SpritePtr Glyph(const std::string& name, float width) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = "fonts/Test";
    sprite->textureSize = {64, 64};
    sprite->rect = {0, 0, width, 20};
    sprite->pivot = {width / 2, 10};
    return sprite;
}

// A test font with "1" (10 wide), "2" (12), "3" (14) and "A" (16), all 20 tall.
FontType Digits() {
    FontType font;
    font.fontName = "Digits";
    font.fontCharacters = {Glyph("49", 10), Glyph("50", 12), Glyph("51", 14), Glyph("65", 16)};
    return font;
}

class BitmapFontTest : public ::testing::Test {
  protected:
    BitmapFontTest() {
        Screen::Report(1920, 1080, 96);
        canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        controller = CreateGameObject("Fonts")->AddComponent<UIBitmapFontController>();
        // Replaces the whole list, so index 0 is the test font and the font count is 1, which the
        // index tests rely on.
        controller->fonts = {Digits()};
        GameObject* label = CreateGameObject("TextSpeedometer", &canvas->transform());
        font = label->AddComponent<UIBitmapFont>();
    }
    // Characters of a row, in order, by sprite name.
    std::vector<std::string> Row(size_t i) const {
        // at() throws if the row is missing, so a wrong row count fails the test instead of
        // reading past the end.
        std::vector<std::string> names;
        for (Transform* c : font->rows().at(i)->transform().children())
            names.push_back(c->gameObject().GetComponent<Image>()->sprite->name);
        return names;
    }
    // The index counts pictures, not characters of the text: after "1Z2" the 2 has index 1, as the
    // Z has no picture.
    RectTransform& Char(size_t row, int index) const {
        return *font->rows()
                    .at(row)
                    ->transform()
                    .GetChild(index)
                    ->gameObject()
                    .GetComponent<RectTransform>();
    }
    // Call this after setting text and before reading sizes or bounds, which are only settled by a
    // layout pass.
    void Layout() { canvas->GetComponent<Canvas>()->UpdateLayout(); }

    Runtime runtime;
    GameObject* canvas;
    UIBitmapFontController* controller;
    UIBitmapFont* font;
};

TEST_F(BitmapFontTest, WakingUpFindsTheControllerAndSetsUpTheLayout) {
    EXPECT_EQ(font->fontController, controller);
    ASSERT_NE(font->layoutGroup, nullptr);
    EXPECT_FALSE(font->layoutGroup->childForceExpandWidth);
    EXPECT_FALSE(font->layoutGroup->childForceExpandHeight);
    EXPECT_EQ(font->layoutGroup->childAlignment, TextAnchor::UpperCenter);
    ASSERT_NE(font->contentFilter, nullptr);
    EXPECT_EQ(font->contentFilter->horizontalFit, ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(font->contentFilter->verticalFit, ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_TRUE(font->rows().empty()) << "nothing is drawn until a text is set";
}

TEST_F(BitmapFontTest, WithoutAControllerOneIsMadeAndARowGroupIsReplaced) {
    GameObject* other = CreateGameObject("Other", &canvas->transform());
    // Its horizontal group must go and a vertical one come.
    auto* row_group = other->AddComponent<HorizontalLayoutGroup>();
    // Removes the controller at once, so that the next label finds none when it wakes. The
    // fixture's controller pointer must not be used after this.
    DestroyImmediate(&controller->gameObject());
    auto* lone = other->AddComponent<UIBitmapFont>();
    ASSERT_NE(lone->fontController, nullptr);
    EXPECT_EQ(lone->fontController->gameObject().name(), "UIBitmapFontController");
    // The row group is switched off immediately but only goes away during the next frame, hence
    // the two separate checks.
    EXPECT_FALSE(row_group->IsEnabled());
    runtime.Frame(0.02);
    EXPECT_EQ(other->GetComponent<HorizontalLayoutGroup>(), nullptr);
    EXPECT_NE(other->GetComponent<VerticalLayoutGroup>(), nullptr);
}

TEST_F(BitmapFontTest, LinesAreTrimmedAndEachBecomesARow) {
    font->SetText(" 12\n3 ");
    ASSERT_EQ(font->rows().size(), 2u);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"49", "50"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"51"}));
    EXPECT_EQ(font->text(), " 12\n3 ");

    // Trimming the whole text gives "1 \n\n 2", which splits into "1 ", "" and " 2". The last
    // newline is gone before the split, so it adds no fourth row, while the empty line in the
    // middle keeps its own.
    font->SetText("  1 \n\n 2\t\n");
    ASSERT_EQ(font->rows().size(), 3u) << "trimmed whole first, then split";
    EXPECT_EQ(Row(0), (std::vector<std::string>{"49"}));
    EXPECT_TRUE(Row(1).empty());
    EXPECT_EQ(Row(2), (std::vector<std::string>{"50"}));
}

TEST_F(BitmapFontTest, SettingTheSameTextAgainRebuildsIt) {
    font->SetText("12");
    // The old row is kept to compare with. No frame runs before it is looked at again, so it is
    // only marked for destruction and can still be asked.
    GameObject* first_row = font->rows().at(0);
    font->SetText("12");
    ASSERT_EQ(font->rows().size(), 1u);
    EXPECT_NE(font->rows()[0], first_row);
    EXPECT_TRUE(first_row->IsPendingDestroy());
    EXPECT_EQ(Row(0), (std::vector<std::string>{"49", "50"}));

    // Without forcing, the same text is left alone.
    GameObject* row = font->rows()[0];
    font->UpdateText("12", false);
    EXPECT_EQ(font->rows()[0], row);
}

TEST_F(BitmapFontTest, MissingCharactersAreSkippedAndTheOthersCloseUp) {
    font->SetSpacing({3, 0});
    font->SetText("1Z2");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"49", "50"}));
    Layout();
    // The gap is exactly one spacing of 3, so the skipped Z leaves neither a blank nor a second
    // spacing behind.
    EXPECT_NEAR(Char(0, 1).ScreenBounds().xMin(), Char(0, 0).ScreenBounds().xMax() + 3, 1e-3f);
}

TEST_F(BitmapFontTest, AFontIndexEqualToTheFontCountGivesNoCharacters) {
    // With one font, 1 is the first index out of range. The line still gets its row, only without
    // pictures.
    font->fontIndex = 1;
    font->SetText("123");
    ASSERT_EQ(font->rows().size(), 1u);
    EXPECT_TRUE(Row(0).empty());
    EXPECT_EQ(controller->GetSprite(U'1', 1, Color::white), nullptr);
    EXPECT_EQ(controller->GetSprite(U'1', -1, Color::white), nullptr);
    EXPECT_NE(controller->GetSprite(U'1', 0, Color::white), nullptr);
}

TEST_F(BitmapFontTest, RowsStackCentredAndTheElementFitsThem) {
    font->SetSpacing({2, 4});
    font->SetText(" 12\n3 ");
    Layout();
    RectTransform& element = *font->gameObject().GetComponent<RectTransform>();
    // Widest row 10 + 2 + 12; two rows of 20 with 4 between.
    EXPECT_FLOAT_EQ(element.rect().width, 24);
    EXPECT_FLOAT_EQ(element.rect().height, 44);
    Rect box = element.ScreenBounds();
    Rect three = Char(1, 0).ScreenBounds();
    // The 3 is 14 wide in an element of 24, which leaves 5 on either side.
    EXPECT_NEAR(three.xMin() - box.xMin(), (24 - 14) / 2.0f, 1e-3f);
    // The second row starts below the first row's 20 and the spacing of 4.
    EXPECT_NEAR(box.yMax() - three.yMax(), 24, 1e-3f);
    // The 2 starts after the 10 of the 1 and the spacing of 2.
    EXPECT_NEAR(Char(0, 1).ScreenBounds().xMin() - box.xMin(), 12, 1e-3f);
}

// Pictures not in use are children of the controller, so its child count is the size of the pool.
// Setting "1" returns three pictures and takes one, leaving 2; setting "321" returns that one and
// takes all three, leaving 0. This only works out if the old pictures go back before new ones are
// taken.
TEST_F(BitmapFontTest, CharacterPicturesComeFromThePoolAndGoBack) {
    font->SetText("123");
    std::vector<GameObject*> first;
    for (Transform* c : font->rows()[0]->transform().children())
        first.push_back(&c->gameObject());
    font->SetText("1");
    // The last character went back first, so the pool hands out the first one's object next.
    EXPECT_EQ(controller->transform().childCount(), 2);
    font->SetText("321");
    EXPECT_EQ(controller->transform().childCount(), 0);
    std::vector<GameObject*> again;
    for (Transform* c : font->rows()[0]->transform().children())
        again.push_back(&c->gameObject());
    // The pool may hand the pictures out in another order, so the two lists are sorted and
    // compared as sets.
    std::sort(first.begin(), first.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(first, again) << "no new pictures for the same number of characters";
}

TEST_F(BitmapFontTest, APictureTakesTheSpritePivotOverItsSizeThenTheNativeSize) {
    // The order of steps shows in the result: the pivot is divided by the size before the resize,
    // 6 / 100 and 10 / 100. Divided by the native 12 x 20 it would be 0.5 for both.
    GameObject* picture = controller->GetSprite(U'2', 0, Color::red);
    ASSERT_NE(picture, nullptr);
    auto* image = picture->GetComponent<Image>();
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(image->color, Color::red);
    RectTransform& rt = *picture->GetComponent<RectTransform>();
    // A new picture is 100 x 100 when the pivot (6, 10) is taken.
    EXPECT_FLOAT_EQ(rt.pivot().x, 0.06f);
    EXPECT_FLOAT_EQ(rt.pivot().y, 0.1f);
    EXPECT_EQ(rt.rect().size(), (Vector2{12, 20}));
}

TEST_F(BitmapFontTest, ColourSpacingAndFadesReachEveryCharacter) {
    font->SetText("12\n3");
    font->SetColor(Color::yellow);
    // The two parts go to different groups: x separates the characters within each row, y
    // separates the rows.
    font->SetSpacing({5, 7});
    EXPECT_EQ(font->layoutGroup->spacing, 7);
    for (GameObject* row : font->rows()) {
        EXPECT_EQ(row->GetComponent<HorizontalLayoutGroup>()->spacing, 5);
        for (Transform* c : row->transform().children())
            EXPECT_EQ(c->gameObject().GetComponent<Image>()->color, Color::yellow);
    }
    // A duration of 0 applies the fade at once, so the tint can be read without running a frame.
    font->CrossFadeAlpha(0, 0, true);
    EXPECT_FLOAT_EQ(Char(1, 0).gameObject().GetComponent<Image>()->tint().a, 0);
    // The last argument leaves alpha out of the fade, so the 0 from the fade before must survive
    // next to the new red.
    font->CrossFadeColor(Color::red, 0, true, false);
    Color tint = Char(0, 1).gameObject().GetComponent<Image>()->tint();
    EXPECT_EQ(tint, (Color{1, 0, 0, 0})) << "colour without alpha";
    // New characters take the current colour.
    font->SetText("A");
    EXPECT_EQ(Char(0, 0).gameObject().GetComponent<Image>()->color, Color::yellow);
}

// "x7" and the empty name are not decimal codes. Each is left out with one log line, so four
// entries and two messages remain.
TEST_F(BitmapFontTest, TheDictionaryKeepsOnlyDecimalNames) {
    FontType font_type = Digits();
    font_type.fontCharacters.push_back(Glyph("x7", 5));
    font_type.fontCharacters.push_back(Glyph("", 5));
    // Must exist before CreateDictionary runs, or its messages would not be counted.
    LogCapture log;
    font_type.CreateDictionary();
    EXPECT_EQ(font_type.dict.size(), 4u);
    EXPECT_EQ(font_type.dict.at(U'A')->name, "65");
    EXPECT_EQ(log.Count("[UIBitmapFont]"), 2);
    // A font without any sprites is still listed, and the names keep the order of the list.
    controller->fonts.push_back(FontType{"Second", {}, {}});
    EXPECT_EQ(controller->GetFontNames(), (std::vector<std::string>{"Digits", "Second"}));
}

// Builds a font from the packaged sheet instead of test glyphs, so it also fails if the sheet
// loses one of the characters listed here.
TEST_F(BitmapFontTest, ThePackagedSpriteFontHasDigitsAndLetters) {
    FontType packaged = FontType::FromSpriteSheet("GaugeSans", railmoor::kDefaultBitmapFontSheet);
    packaged.CreateDictionary();
    for (char32_t c : std::u32string(U"0123456789ABCZabcz .,:-/%"))
        EXPECT_TRUE(packaged.dict.count(c)) << static_cast<int>(c);
    // Cells of equal size let a changing number, such as a speed, keep its width; 0 and 8 stand in
    // for the digits here.
    const Sprite& zero = *packaged.dict.at(U'0');
    const Sprite& eight = *packaged.dict.at(U'8');
    EXPECT_EQ(zero.rect.size(), eight.rect.size()) << "digits share one cell size";
    EXPECT_EQ(zero.texture, railmoor::kDefaultBitmapFontSheet);
}

}  // namespace
