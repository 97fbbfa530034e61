/*
 * Builds the hood of a diesel engine and the walkway round it from MeshKit pieces. The hood is one
 * extruded outline; seams, grilles and fans are thin pieces laid a few millimetres or centimetres
 * proud of it, since surfaces in the same plane would flicker. AddHood calls AddRadiatorGrille
 * twice for each side and hands back the point where smoke should start, so the caller can place
 * the emitter there.
 */
#include "content/parts/hood_parts.h"

#include <algorithm>

#include "content/parts/mesh_kit.h"
#include "content/parts/outlines.h"
#include "content/parts/palette.h"
#include "engine/math/vector2.h"

namespace railmoor::parts {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

void AddRadiatorGrille(MeshKit& kit, float x, float side, float y0, float y1, float zCentre,
                       float length) {
    float height = y1 - y0;
    kit.Box({x + side * 0.004f, y0 + height / 2, zCentre}, {0.01f, height, length},
            palette::kGrilleDark);
    // Tall grilles get a slat about every 0.09 m, so 1.4 m gives 15. The 0.12 m louvre band would
    // get only one, and the minimum raises it to 3.
    int slats = std::max(3, static_cast<int>(height / 0.09f));
    for (int i = 0; i < slats; ++i) {
        float y = y0 + height * (static_cast<float>(i) + 0.5f) / static_cast<float>(slats);
        kit.Box({x + side * 0.02f, y, zCentre}, {0.02f, 0.03f, length - 0.06f}, palette::kRoofGrey);
    }
    // The frame round it.
    for (float y : {y0, y1})
        kit.Box({x + side * 0.02f, y, zCentre}, {0.03f, 0.05f, length + 0.05f},
                palette::kFrameBlack);
}

Vector3 AddHood(MeshKit& kit, const HoodPlan& s) {
    float height = s.topY - s.bottomY, length = s.zFront - s.zBack;
    auto outline = RoundedRect(s.width, height, 0.28f, 0, 4);
    kit.Prism(outline, s.zBack, s.zFront, s.body, {0, s.bottomY});
    float x = s.width / 2;
    // Access doors: panel seams down the sides.
    int doors = std::max(2, static_cast<int>(length / 1.1f));
    // Seams fall between doors only, so the loop skips both ends: a 10 m hood has 9 doors and 8
    // seams.
    for (int i = 1; i < doors; ++i) {
        float z = s.zBack + length * static_cast<float>(i) / static_cast<float>(doors);
        for (float side : {-1.0f, 1.0f})
            kit.Box({side * (x + 0.004f), s.bottomY + height * 0.45f, z},
                    {0.01f, height * 0.75f, 0.03f}, palette::kGrilleDark);
    }
    // Radiator grilles at the back end, and a band of small louvres along the top of the doors.
    for (float side : {-1.0f, 1.0f}) {
        // The offset leaves 0.2 m of plain body behind the grille: with the default plan it runs
        // from -5.8 to -4.2.
        AddRadiatorGrille(kit, side * x, side, s.bottomY + 0.25f, s.topY - 0.45f,
                          s.zBack + s.grilleLength / 2 + 0.2f, s.grilleLength);
        AddRadiatorGrille(kit, side * x, side, s.topY - 0.4f, s.topY - 0.28f,
                          s.zBack + length * 0.55f, length * 0.4f);
    }
    // Radiator fans in the roof over the grilles.
    for (int i = 0; i < s.fans; ++i) {
        // Fans are 1.1 m across and 1.3 m apart, which leaves 0.2 m between them. The count must
        // suit the hood, as it is not checked against the length.
        float z = s.zBack + 0.9f + 1.3f * static_cast<float>(i);
        kit.Cylinder({0, s.topY - 0.02f, z}, {0, s.topY + 0.06f, z}, 0.55f, palette::kGrilleDark,
                     20);
        kit.Cylinder({0, s.topY + 0.06f, z}, {0, s.topY + 0.08f, z}, 0.12f, palette::kRoofGrey, 10);
        // Three bars through the hub, 60 degrees apart, look like six blades.
        for (float a : {0.0f, 60.0f, 120.0f})
            kit.Box({0, s.topY + 0.08f, z}, {1.05f, 0.02f, 0.04f},
                    engine::Quaternion::Euler(0, a, 0), palette::kRoofGrey);
    }
    // Exhaust stack just ahead of the fans.
    Vector3 stack{0, s.topY, s.zBack + length * 0.62f};
    // Without a stack the roof point itself is returned. For the default plan that is y 3.7 at z
    // 0.2; with a stack the result is 0.32 m higher.
    if (!s.exhaust)
        return stack;
    kit.Box(stack + Vector3{0, 0.1f, 0}, {0.45f, 0.22f, 0.7f}, palette::kFrameBlack);
    kit.Cylinder(stack, stack + Vector3{0, 0.32f, 0}, 0.14f, palette::kIronBlack, 12);
    return stack + Vector3{0, 0.32f, 0};
}

void AddWalkway(MeshKit& kit, float zBack, float zFront, float width, float deckY,
                const Color& deck, const Color& rail) {
    float length = zFront - zBack, mid = zBack + length / 2;
    kit.Box({0, deckY - 0.06f, mid}, {width, 0.12f, length}, deck);
    // Counts gaps, so each side has one post more: 12 m gives 8 gaps and 9 posts, about 1.49 m
    // apart.
    int posts = std::max(2, static_cast<int>(length / 1.4f));
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (width / 2 - 0.06f);
        kit.Box({x, deckY + 1.0f, mid}, {0.04f, 0.04f, length - 0.1f}, rail);
        kit.Box({x, deckY + 0.5f, mid}, {0.03f, 0.03f, length - 0.1f}, rail);
        for (int i = 0; i <= posts; ++i) {
            float z =
                zBack + 0.05f + (length - 0.1f) * static_cast<float>(i) / static_cast<float>(posts);
            kit.Box({x, deckY + 0.5f, z}, {0.04f, 1.0f, 0.04f}, rail);
        }
    }
}

}  // namespace railmoor::parts
