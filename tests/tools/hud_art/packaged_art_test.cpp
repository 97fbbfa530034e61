// The packaged HUD pictures must be what the painter makes today.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "content/ui_kit/hud_art.h"
#include "tests/support/source_dir.h"

namespace {

TEST(PackagedHudArtTest, EveryPictureHoldsThePixelsThePainterMakes) {
    std::filesystem::path packaged = railmoor::test::SourceDir() / "assets/ui/hud";
    // The loop follows the art table, so an entry added there needs its packaged PNG before this
    // test passes.
    for (const railmoor::ui_kit::HudArtSpec& spec : railmoor::ui_kit::HudArtTable()) {
        std::string file = (packaged / (std::string(spec.name) + ".png")).string();
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << file << " is missing: run hud_art to make it";
        // With four channels forced on load, the byte count is width * height * 4. The dimensions
        // come from the file, so a wrongly sized picture is copied whole and reported by the size
        // checks.
        std::vector<uint8_t> loaded(
            pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        stbi_image_free(pixels);
        EXPECT_EQ(width, spec.width) << file;
        EXPECT_EQ(height, spec.height) << file;
        EXPECT_TRUE(loaded == railmoor::ui_kit::PaintHudArt(spec.art))
            << file << " is stale: run hud_art to refresh it";
    }
}

}  // namespace
