#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/cloud_noise.h"

using namespace engine;

namespace {

TEST(CloudNoiseTest, TilesWithoutASeamAndSpreadsOverEveryLevel) {
    constexpr int n = 64;
    const std::vector<uint8_t> t = CloudNoise(n);
    ASSERT_EQ(t.size(), static_cast<size_t>(n * n));
    auto at = [&](int x, int y) { return static_cast<int>(t[static_cast<size_t>(y * n + x)]); };
    // Across the wrap, neighbours differ no more than neighbours inside do.
    long inside = 0, across = 0;
    for (int i = 0; i < n; ++i) {
        inside +=
            std::abs(at(n / 2, i) - at(n / 2 - 1, i)) + std::abs(at(i, n / 2) - at(i, n / 2 - 1));
        across += std::abs(at(0, i) - at(n - 1, i)) + std::abs(at(i, 0) - at(i, n - 1));
    }
    EXPECT_LT(across, inside * 2 + n);
    // Spread evenly: a threshold leaves its share of the texels above it, so the sky shader's
    // cover is the share of sky the clouds hide.
    for (int threshold : {64, 128, 192}) {
        int above = 0;
        for (uint8_t v : t)
            above += v >= threshold ? 1 : 0;
        EXPECT_NEAR(static_cast<float>(above) / (n * n), 1 - static_cast<float>(threshold) / 255,
                    0.02f)
            << threshold;
    }
    EXPECT_EQ(CloudNoise(n), t) << "the same sky every run";
}

}  // namespace
