#include "tools/font_baker/ui_shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/font_baker/sheet_image.h"

namespace font_baker {
namespace {

// Signed distance (negative inside) of a point from a box of half size (hx, hy) centred on the
// origin with rounded corners of radius r.
float RoundedBox(float x, float y, float hx, float hy, float r) {
    float qx = std::fabs(x) - (hx - r), qy = std::fabs(y) - (hy - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Paints a w x h area at (x0, y0) from a distance function of the offset from its centre: one
// pixel of soft edge.
void Paint(SheetImage& image, int x0, int y0, int w, int h,
           const std::function<float(float, float)>& distance) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Image rows go down; shapes are drawn with y up.
            float px = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2;
            float py = static_cast<float>(h) / 2 - (static_cast<float>(y) + 0.5f);
            float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            image.SetAlpha(x0 + x, y0 + y, static_cast<unsigned char>(std::lround(coverage * 255)));
        }
    }
}

}  // namespace

bool BakeUiShapes(const std::string& out, const std::string& texture) {
    SheetImage image(256, 256);
    const nlohmann::json slices = {{"border", {20, 20, 20, 20}}};

    Paint(image, 2, 2, 64, 64, [](float x, float y) { return RoundedBox(x, y, 31, 31, 16); });
    image.AddSprite("RoundedPanel", 2, 2, 64, 64, slices);

    Paint(image, 70, 2, 64, 64,
          [](float x, float y) { return std::fabs(RoundedBox(x, y, 31, 31, 16) + 2) - 2; });
    image.AddSprite("RoundedOutline", 70, 2, 64, 64, slices);

    Paint(image, 138, 2, 64, 64, [](float x, float y) { return std::hypot(x, y) - 31; });
    image.AddSprite("Circle", 138, 2, 64, 64);

    Paint(image, 2, 70, 128, 128,
          [](float x, float y) { return std::fabs(std::hypot(x, y) - 59) - 4; });
    image.AddSprite("Ring", 2, 70, 128, 128);

    // Half width 6 at the foot, 1 at the tip, round at both ends.
    Paint(image, 134, 70, 16, 128, [](float x, float y) {
        float t = std::clamp((y + 58) / 116, 0.0f, 1.0f);
        float half = 6 - 5 * t;
        float along = std::fabs(y) - 58;
        return std::max(std::fabs(x) - half, along);
    });
    image.AddSprite("Needle", 134, 70, 16, 128);

    return image.Write(out, texture);
}

}  // namespace font_baker
