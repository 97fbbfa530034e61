/*
 * Follows sprites from a JSON sheet to usable objects: parsing the text, loading by resource name,
 * looking up by sprite name, and reading a texture's size out of PNG bytes. Bad input comes back
 * as an empty list, a null pointer or an empty optional, and LogCapture shows that the sheet and
 * texture failures were also logged.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace {

TEST(SpriteTest, SheetListsSpritesWithRectsPivotsAndBorders) {
    const char* sheet = R"({"texture": "fonts/Test", "size": [128, 64], "sprites": [
        {"name": "48", "rect": [0, 0, 20, 30], "pivot": [10, 5]},
        {"name": "49", "rect": [20, 0, 16, 30], "border": [1, 2, 3, 4]},
        {"rect": [0, 0, 1, 1]}]})";
    auto sprites = ParseSpriteSheet(sheet, "fonts/Test");
    ASSERT_EQ(sprites.size(), 2u) << "an entry without a name is left out";
    EXPECT_EQ(sprites[0]->name, "48");
    EXPECT_EQ(sprites[0]->texture, "fonts/Test");
    EXPECT_EQ(sprites[0]->pivot, (Vector2{10, 5}));
    // Pivots are pixels within the sprite's own rect, so the centre of 16 x 30 is (8, 15) wherever
    // the rect lies in the sheet.
    EXPECT_EQ(sprites[1]->pivot, (Vector2{8, 15})) << "the centre by default";
    EXPECT_EQ(sprites[1]->border, (SpriteBorder{1, 2, 3, 4}));
    // Uv takes sheet pixels and divides by the sheet's size: 36 is the right edge of "49" (20 +
    // 16), and 32 is half of 64.
    EXPECT_EQ(sprites[1]->Uv({36, 32}), (Vector2{36.0f / 128, 0.5f}));
    EXPECT_EQ(sprites[1]->nativeSize(), (Vector2{16, 30}));
}

TEST(SpriteTest, UnreadableSheetsAndTexturesAreReported) {
    LogCapture log;
    EXPECT_TRUE(ParseSpriteSheet("{not json", "ui/Broken").empty());
    EXPECT_TRUE(log.Contains("ui/Broken"));
    EXPECT_TRUE(LoadSpriteSheet("ui/NoSuchSheet").empty());
    EXPECT_EQ(LoadSprite("ui/NoSuchTexture"), nullptr);
    // One error for each of the three failed calls; a second line for the same failure would break
    // this count.
    EXPECT_EQ(log.ErrorCount(), 3);

    Resources::RegisterText(
        "ui/InMemory", R"({"size": [4, 4], "sprites": [{"name": "a", "rect": [0, 0, 4, 4]}]})");
    auto sprites = LoadSpriteSheet("ui/InMemory");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->texture, "ui/InMemory")
        << "the texture is named like the sheet unless set";
    // The registration is made through a static call and would outlast this test, so it is taken
    // back.
    Resources::UnregisterText("ui/InMemory");
}

TEST(SpriteTest, ThePackagedShapesAreThere) {
    auto shapes = LoadSpriteSheet(kUiShapesSheet);
    SpritePtr panel = FindSprite(shapes, "RoundedPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->border, (SpriteBorder{20, 20, 20, 20}));
    EXPECT_EQ(panel->nativeSize(), (Vector2{64, 64}));
    for (const char* name : {"RoundedOutline", "Circle", "Ring", "Needle"})
        EXPECT_NE(FindSprite(shapes, name), nullptr) << name;
    EXPECT_EQ(FindSprite(shapes, "Missing"), nullptr);
    // The texture is a PNG of the size the sheet states.
    EXPECT_EQ(LoadSprite(panel->texture)->textureSize, panel->textureSize);
}

TEST(SpriteTest, PngSizeComesFromTheHeader) {
    // Signature, IHDR length and type, then width 300 and height 2 as big-endian numbers.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x02", 24);
    // The explicit length of 24 keeps the zero bytes in the string. The width bytes 01 2c read as
    // 256 + 44 = 300.
    auto size = ReadPngSize(header);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, (Vector2{300, 2}));
    // Twenty bytes end right after the width, so the height is absent.
    EXPECT_FALSE(ReadPngSize(header.substr(0, 20)).has_value());
    // This text is longer than 24 bytes, so it is the signature that turns it down, not the
    // length.
    EXPECT_FALSE(ReadPngSize("GIF89a and some more bytes here").has_value());
}

}  // namespace
