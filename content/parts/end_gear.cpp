/*
 * Builds the frame, the end fittings and the tank slung below by appending boxes, lathes and a
 * prism to the caller's MeshKit. The functions hold no state and do not call each other, so their
 * order does not matter. Frame and tank are measured down from `topY`, while the end gear sits at
 * the fixed buffer height.
 */
#include "content/parts/end_gear.h"

#include <algorithm>

#include "content/parts/mesh_kit.h"
#include "content/parts/outlines.h"
#include "content/parts/palette.h"
#include "engine/math/vector2.h"

namespace railmoor::parts {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

void AddUnderframe(MeshKit& kit, float zBack, float zFront, float width, float topY,
                   const Color& color) {
    float length = zFront - zBack, mid = zBack + length / 2;
    for (float side : {-1.0f, 1.0f})
        kit.Box({side * (width / 2 - 0.12f), topY - 0.2f, mid}, {0.14f, 0.4f, length}, color);
    // This counts gaps, so one more bar is placed: 20 m gives 6 gaps and 7 bars, the outer two
    // centred on the ends.
    int members = std::max(2, static_cast<int>(length / 3));
    for (int i = 0; i <= members; ++i) {
        float z = zBack + length * static_cast<float>(i) / static_cast<float>(members);
        kit.Box({0, topY - 0.15f, z}, {width - 0.3f, 0.2f, 0.16f}, color);
    }
}

void AddEndGear(MeshKit& kit, float z, float facing, float width, const Color& beam) {
    float y = kBufferHeight;
    // Set back by half its depth, so the beam's outer face lies at z, where the buffers start.
    kit.Box({0, y, z - facing * 0.1f}, {width, 0.42f, 0.2f}, beam);
    // Buffers: a sleeve, a plunger and a slightly domed head, 1.75 m apart.
    const Vector2 buffer[] = {{0, 0.13f},    {0.32f, 0.11f}, {0.34f, 0.08f}, {0.36f, 0.2f},
                              {0.41f, 0.2f}, {0.43f, 0.12f}, {0.44f, 0}};
    for (float side : {-1.0f, 1.0f})
        kit.Lathe({side * 0.875f, y, z}, {0, 0, facing}, buffer, palette::kBufferFace, 14);
    // Hook and the screw link hanging from it.
    kit.Box({0, y, z + facing * 0.2f}, {0.1f, 0.16f, 0.4f}, palette::kIronBlack);
    kit.Box({0, y - 0.12f, z + facing * 0.38f}, {0.06f, 0.3f, 0.06f}, palette::kIronBlack);
    // Brake hoses either side of the hook.
    for (float side : {-1.0f, 1.0f})
        kit.Cylinder({side * 0.35f, y - 0.05f, z}, {side * 0.35f, y - 0.4f, z + facing * 0.18f},
                     0.035f, palette::kRubber, 6);
}

void AddUnderTank(MeshKit& kit, float z, float length, float topY, float height,
                  const Color& color) {
    // The shift below raises the outline by topY - height, which brings the tank's top to `topY`
    // for an outline that starts at y = 0.
    auto outline = RoundedRect(2.2f, height, 0.05f, height * 0.4f, 3);
    kit.Prism(outline, z - length / 2, z + length / 2, color, {0, topY - height});
    // Filler caps and a gauge on the side.
    for (float side : {-1.0f, 1.0f})
        kit.Box({side * 1.1f, topY - height * 0.45f, z + length * 0.3f}, {0.04f, 0.16f, 0.16f},
                palette::kBrass);
}

}  // namespace railmoor::parts
