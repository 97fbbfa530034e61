#pragma once
// The sky's cloud texture: tiling value noise of five octaves in one byte a texel, the same
// every run. Thresholded by the cloud cover in the sky shader.
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kCloudNoiseSize = 256;

// `size` x `size` texels, row by row; `size` a power of two of at least 32. Its left and right
// edges (and top and bottom) continue each other.
std::vector<uint8_t> CloudNoise(int size);

}  // namespace engine
