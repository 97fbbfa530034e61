#pragma once
// What runs under and at the ends of every vehicle: the frame's sole bars, the buffer beam with
// its two buffers and the screw coupling hook, tanks slung under the frame.
#include "engine/math/color.h"

namespace railmoor::parts {

class MeshKit;

// Buffer centres above the rail, metres.
inline constexpr float kBufferHeight = 1.06f;

// Sole bars and cross members from zBack to zFront with their top at `topY`.
void AddUnderframe(MeshKit& kit, float zBack, float zFront, float width, float topY,
                   const engine::Color& color);
// The end at z facing +z (facing 1) or -z (facing -1): beam, buffers, coupling hook, hoses.
void AddEndGear(MeshKit& kit, float z, float facing, float width, const engine::Color& beam);
// A fuel tank slung under the frame, centred at z, hanging `height` below `topY`.
void AddUnderTank(MeshKit& kit, float z, float length, float topY, float height,
                  const engine::Color& color);

}  // namespace railmoor::parts
