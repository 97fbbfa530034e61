#pragma once
// How tall a network banner is on a screen: 50 density-independent pixels on a phone, 90 on a
// tablet (a screen over 6.5 inches whose long side is less than twice its short side).
namespace railmoor::ad_banner {

// A screen that does not know its density counts as the baseline 160 dpi.
inline constexpr float kBaselineDpi = 160;

float DeviceDiagonalSizeInInches(int width, int height, float dpi);
bool IsTablet(int width, int height, float dpi);
// Rounded to whole screen pixels.
int HeightPixels(int width, int height, float dpi);

}  // namespace railmoor::ad_banner
