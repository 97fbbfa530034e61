#pragma once
// Cross-sections for MeshKit::Prism and Loft, counter-clockwise (x right, y up), centred on
// x = 0 and standing on y = 0.
#include <vector>

#include "engine/math/vector2.h"

namespace railmoor::parts {

// A rectangle whose top corners are rounded by `topRadius` and bottom ones by `bottomRadius`.
std::vector<engine::Vector2> RoundedRect(float width, float height, float topRadius,
                                         float bottomRadius = 0, int cornerSegments = 4);
// Straight walls up to `wallHeight` under a shallow elliptic roof that rises `rise` more:
// coaches, vans, the streamliner's body.
std::vector<engine::Vector2> ArchedOutline(float width, float wallHeight, float rise,
                                           int roofSegments = 8);
// The roof alone: an elliptic arc `rise` high over a chord `width` wide on y = 0.
std::vector<engine::Vector2> RoofOutline(float width, float rise, int segments = 8);
// A circle of `radius` centred at (0, radius).
std::vector<engine::Vector2> CircleOutline(float radius, int segments = 16);

}  // namespace railmoor::parts
