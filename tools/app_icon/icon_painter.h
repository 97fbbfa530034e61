#pragma once
// Paints the application icon at a pixel size, anti-aliased by supersampling.
#include <cstdint>
#include <vector>

namespace app_icon {

// The sizes the desktop's icon theme gets, in pixels.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// RGBA, top row first; outside the rounded square is transparent.
std::vector<uint8_t> PaintIcon(int size);

}  // namespace app_icon
