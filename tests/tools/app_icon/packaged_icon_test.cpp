// The packaged application icons must be what the painter makes today, and read as an icon:
// transparent round the rounded square, opaque inside it, the lamp the brightest spot.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/source_dir.h"
#include "tools/app_icon/icon_design.h"
#include "tools/app_icon/icon_painter.h"

namespace {

std::filesystem::path Packaged() {
    return railmoor::test::SourceDir() / "packaging/icons";
}

TEST(PackagedIconTest, EveryPngHoldsThePixelsThePainterMakes) {
    for (int size : app_icon::kIconSizes) {
        std::string file = (Packaged() / (std::to_string(size) + ".png")).string();
        int width = 0, height = 0, channels = 0;
        // The last argument makes stb_image deliver four bytes per pixel whatever the file stores,
        // so the buffer always has RGBA layout; channels receives the file's own count and plays
        // no part in the checks.
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << file << " is missing: run app_icon to make it";
        // The copy is sized by the dimensions read from the file, not by size, so a picture of the
        // wrong size is still read within its own buffer and then fails the checks below. Once the
        // copy exists, the stb buffer can be freed before any comparison.
        std::vector<uint8_t> loaded(
            pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        stbi_image_free(pixels);
        EXPECT_EQ(width, size) << file;
        EXPECT_EQ(height, size) << file;
        EXPECT_TRUE(loaded == app_icon::PaintIcon(size)) << file << " is stale: run app_icon";
    }
}

TEST(PackagedIconTest, TheSvgIsWhatTheDesignWrites) {
    std::ifstream in(Packaged() / "railmoor.svg", std::ios::binary);
    ASSERT_TRUE(in) << "railmoor.svg is missing: run app_icon to make it";
    std::stringstream svg;
    svg << in.rdbuf();
    EXPECT_EQ(svg.str(), app_icon::IconSvg()) << "railmoor.svg is stale: run app_icon";
}

TEST(IconPainterTest, CornersAreClearTheBadgeIsSolidAndTheLampIsBrightest) {
    for (int size : {16, 48, 256}) {
        std::vector<uint8_t> rgba = app_icon::PaintIcon(size);
        const auto side = static_cast<size_t>(size);
        // Takes fractions of the side and returns the four bytes of that pixel. Fractions must
        // stay below 1, or the index leaves the row or the buffer. At size 16, 0.95 gives 15.2 and
        // so row 15, the last one, while 0.05 gives 0.8 and so row 0.
        auto at = [&](float fx, float fy) {
            auto x = static_cast<size_t>(fx * static_cast<float>(side));
            auto y = static_cast<size_t>(fy * static_cast<float>(side));
            return &rgba[(y * side + x) * 4];
        };
        EXPECT_EQ(at(0, 0)[3], 0) << size;
        EXPECT_EQ(at(0.5f, 0.05f)[3], 255) << size;
        EXPECT_EQ(at(0.5f, 0.95f)[3], 255) << size;
        const uint8_t* lamp = at(0.5f, 236.0f / 512);
        const uint8_t* sky = at(0.1f, 0.1f);
        // The bytes are added as int, so a sum can reach 765 without wrapping, and the lamp must
        // lead by more than 200 of that.
        EXPECT_GT(lamp[0] + lamp[1] + lamp[2], sky[0] + sky[1] + sky[2] + 200) << size;
    }
}

}  // namespace
