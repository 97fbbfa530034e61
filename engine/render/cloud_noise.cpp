#include "engine/render/cloud_noise.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

float Lattice(int x, int y, int period, uint32_t seed) {
    x &= period - 1;  // wrapping the lattice makes the octave tile
    y &= period - 1;
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

float ValueNoise(float x, float y, int period, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    float a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
    float c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

}  // namespace

std::vector<uint8_t> CloudNoise(int size) {
    constexpr int kOctaves = 5;
    constexpr int kBasePeriod = 4;  // lattice cells across the texture in the first octave
    std::vector<float> values(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum = 0, amplitude = 0.5f;
            for (int o = 0; o < kOctaves; ++o) {
                int period = kBasePeriod << o;
                float scale = static_cast<float>(period) / static_cast<float>(size);
                sum += amplitude * ValueNoise(static_cast<float>(x) * scale,
                                              static_cast<float>(y) * scale, period,
                                              static_cast<uint32_t>(o + 1));
                amplitude *= 0.5f;
            }
            values[static_cast<size_t>(y * size + x)] = sum;
        }
    // Spread evenly over the byte range by rank: a threshold t then leaves a share 1 - t of the
    // texels above it, so the shader's cover is the share of sky the clouds hide.
    std::vector<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint8_t> texels(values.size());
    const float last = static_cast<float>(values.size() - 1);
    for (size_t i = 0; i < values.size(); ++i) {
        auto rank = std::lower_bound(sorted.begin(), sorted.end(), values[i]) - sorted.begin();
        texels[i] = static_cast<uint8_t>(std::lround(static_cast<float>(rank) / last * 255.0f));
    }
    return texels;
}

}  // namespace engine
