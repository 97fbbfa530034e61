// Fonts come from files the game does not control: a damaged one is refused or gives blank
// glyphs, never a read outside its bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/resources/resources.h"
#include "engine/ui/font.h"

using namespace engine;

namespace {

std::string PackagedBold() {
    std::ifstream in(Resources::Root() / "fonts" / "DejaVuSans-Bold.ttf", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Put32(std::string& bytes, std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// Every table of the directory (16 bytes per entry after the 12-byte header) at `offset`.
std::string TablesAt(std::string bytes, uint32_t offset) {
    const int tables = (static_cast<uint8_t>(bytes[4]) << 8) | static_cast<uint8_t>(bytes[5]);
    for (int t = 0; t < tables; ++t)
        Put32(bytes, 12 + 16 * static_cast<std::size_t>(t) + 8, offset);
    return bytes;
}

// Every table's length claimed far beyond the file.
std::string LongTables(std::string bytes) {
    const int tables = (static_cast<uint8_t>(bytes[4]) << 8) | static_cast<uint8_t>(bytes[5]);
    for (int t = 0; t < tables; ++t)
        Put32(bytes, 12 + 16 * static_cast<std::size_t>(t) + 12, 0x7fffff00u);
    return bytes;
}

std::string Scrambled(std::string bytes, unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
    for (int i = 0; i < count; ++i)
        bytes[at(random)] = static_cast<char>(random());
    return bytes;
}

// Uses the font as the UI does; every figure must stay finite.
void Exercise(Font& font) {
    for (char32_t c : std::u32string(U"AVa0 gé\u4E2D\U0001F600")) {
        EXPECT_TRUE(std::isfinite(font.Advance(c, 24)));
        EXPECT_TRUE(std::isfinite(font.Kerning(c, U'V', 24)));
        font.HasCharacter(c);
        for (int pixels : {1, 12, 48, 4000}) {
            const Glyph& glyph = font.GetGlyph(c, pixels);
            EXPECT_GE(glyph.size.x, 0);
            EXPECT_LE(glyph.size.x, static_cast<float>(font.atlas().width()));
        }
    }
    EXPECT_TRUE(std::isfinite(font.LineHeight(24)));
}

TEST(FontDamageTest, DamagedFilesAreRefusedOrReadSafely) {
    const std::string good = PackagedBold();
    ASSERT_GT(good.size(), 10000u);
    struct Case {
        const char* name;
        std::string bytes;
        bool refused;  // a reader must refuse it; otherwise it may read what it can
    };
    const Case cases[] = {
        {"empty", "", true},
        {"header only", good.substr(0, 12), true},
        {"cut short", good.substr(0, good.size() / 3), false},
        {"random bytes", Scrambled(std::string(4096, '\0'), 1, 4096), true},
        {"tables past the end", TablesAt(good, 0xfffffff0u), false},
        {"tables at the start", TablesAt(good, 0), false},
        {"tables longer than the file", LongTables(good), false},
        {"scrambled tables", Scrambled(good, 2, 400), false},
        {"scrambled directory", Scrambled(good.substr(0, 400), 3, 40) + good.substr(400), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Font> font = Font::FromData(c.bytes);
        if (c.refused) {
            EXPECT_EQ(font, nullptr);
        }
        if (font)
            Exercise(*font);
    }
    std::shared_ptr<Font> sound = Font::FromData(good);
    ASSERT_NE(sound, nullptr) << "the packaged file itself reads";
    EXPECT_GT(sound->GetGlyph(U'A', 32).size.x, 0);
}

}  // namespace
