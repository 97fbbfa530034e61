#pragma once
// A PNG written by a screenshot, read back for pixel checks in the offscreen tests.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace testing_support {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // Rows counted from the top, as the file stores them.
    const unsigned char* At(int x, int row) const {
        return &rgba[(static_cast<size_t>(row) * static_cast<size_t>(width) +
                      static_cast<size_t>(x)) *
                     4];
    }
    float Luminance(int x, int row) const {
        const unsigned char* p = At(x, row);
        return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
    }
    // x from the left, y from the bottom, as the UI counts.
    bool IsColour(int x, int y, int r, int g, int b) const {
        const unsigned char* p = At(x, height - 1 - y);
        return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
    }

    static Picture Read(const std::filesystem::path& path) {
        Picture picture;
        int channels = 0;
        unsigned char* data =
            stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
        EXPECT_NE(data, nullptr) << "no PNG at " << path;
        if (data) {
            picture.rgba.assign(data, data + static_cast<size_t>(picture.width) *
                                                 static_cast<size_t>(picture.height) * 4);
            stbi_image_free(data);
        }
        return picture;
    }
};

}  // namespace testing_support
