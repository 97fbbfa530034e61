/*
 * Works out banner height from screen size and density, with unknown densities replaced by the
 * baseline throughout.
 */
#include "toolkit/ads/ad_banner_size.h"

#include <algorithm>
#include <cmath>

namespace railmoor::ad_banner {
namespace {

float KnownDpi(float dpi) {
    return dpi > 0 ? dpi : kBaselineDpi;
}

}  // namespace

float DeviceDiagonalSizeInInches(int width, int height, float dpi) {
    const float d = KnownDpi(dpi);
    return std::sqrt(std::pow(static_cast<float>(width) / d, 2.0f) +
                     std::pow(static_cast<float>(height) / d, 2.0f));
}

bool IsTablet(int width, int height, float dpi) {
    const int longer = std::max(width, height), shorter = std::min(width, height);
    if (shorter <= 0)
        return false;
    // The division is between whole numbers: 1999 / 1000 gives 1 and passes, 2000 / 1000 gives 2
    // and does not.
    return DeviceDiagonalSizeInInches(width, height, dpi) > 6.5f && longer / shorter < 2;
}

int HeightPixels(int width, int height, float dpi) {
    const float base = IsTablet(width, height, dpi) ? 90.0f : 50.0f;
    // A tablet at 240 dpi gets 90 * 240 / 160 = 135 pixels.
    return static_cast<int>(std::lround(base * KnownDpi(dpi) / kBaselineDpi));
}

}  // namespace railmoor::ad_banner
