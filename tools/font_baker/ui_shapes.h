#pragma once
// The packaged UI shapes, white and anti-aliased, in one sheet: "RoundedPanel" and
// "RoundedOutline" (64 x 64, corner radius 16, 9-slice borders of 20), "Circle" (64 x 64),
// "Ring" (128 x 128, 8 thick, for gauge dials) and "Needle" (16 x 128, tapering upwards).
#include <string>

namespace font_baker {

bool BakeUiShapes(const std::string& out, const std::string& texture);

}  // namespace font_baker
