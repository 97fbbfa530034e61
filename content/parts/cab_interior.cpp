/*
 * Builds the pieces of a cab interior from boxes, bars, cylinders and spheres, adding each
 * straight to the MeshKit the caller passes in. The functions share no state and do not call one
 * another. Since z points ahead, a smaller z is nearer the eye, and small details are stepped
 * towards -z so that they stay in front of the surface they sit on. GaugeNeedle is modelled round
 * its own origin instead, so that its object can be set on a dial and turned.
 */
#include "content/parts/cab_interior.h"

#include <cmath>
#include <numbers>

#include "content/parts/palette.h"
#include "engine/math/quaternion.h"

namespace railmoor::parts {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kPillar = 0.22f;
constexpr Color kNeedleRed = Color::FromRgba8(200, 40, 30);

}  // namespace

// Everything hangs off the opening's edges. The pillars' inner faces lie exactly at ±halfWidth and
// the header board's underside exactly at `header`, so only the trim, the visor and the wiper
// reach into the view. `header` must be above `sill`, or the heights shrink away.
void CabWindowFrame(MeshKit& kit, const CabColours& c, float halfWidth, float sill, float header,
                    float depth) {
    const float height = header - sill;
    for (float side : {-1.0f, 1.0f}) {
        // The corner pillar and the side wall running back towards the driver.
        kit.Box({side * (halfWidth + kPillar / 2), (sill + header) / 2, depth},
                {kPillar, height + 0.3f, 0.12f}, c.wall);
        // Multiplying both the offset and the yaw by `side` makes the two angled walls mirror
        // images.
        kit.Box({side * (halfWidth + kPillar + 0.35f), (sill + header) / 2 - 0.2f, depth - 0.4f},
                {0.7f, height + 1.2f, 0.9f}, Quaternion::Euler(0, side * 30, 0), c.wall);
        // The pillar is 0.12 deep, so its near face is at depth - 0.06; the trim's centre line
        // runs 1 cm in front of that.
        kit.Bar({side * halfWidth, sill, depth - 0.07f}, {side * halfWidth, header, depth - 0.07f},
                0.04f, c.trim);
    }
    kit.Box({0, header + 0.2f, depth}, {2 * halfWidth + 2 * kPillar, 0.4f, 0.12f}, c.wall);
    // The roof lining above the eye, and the sun visor.
    kit.Box({0, header + 0.42f, depth - 0.6f}, {2 * halfWidth + 1.4f, 0.06f, 1.3f}, c.wall);
    // The visor covers the top 8 cm of the opening from -0.8 to -0.1 of halfWidth, which is left
    // of centre.
    kit.Box({-halfWidth * 0.45f, header - 0.04f, depth - 0.12f}, {halfWidth * 0.7f, 0.08f, 0.05f},
            Color::FromRgba8(40, 52, 46));
    kit.Bar({-halfWidth, header, depth - 0.07f}, {halfWidth, header, depth - 0.07f}, 0.04f, c.trim);
    kit.Bar({-halfWidth, sill, depth - 0.07f}, {halfWidth, sill, depth - 0.07f}, 0.04f, c.trim);
    // A wiper resting across the bottom of the glass.
    kit.Bar({halfWidth * 0.55f, sill + 0.03f, depth - 0.09f},
            {halfWidth * 0.85f, sill + 0.07f, depth - 0.09f}, 0.015f, palette::kRubber);
}

// `topY` is the height of the near edge; the far edge ends 0.12 higher whatever the depth. `farZ`
// must lie beyond `nearZ`, since a negative depth would give the top a negative size.
void DriverDesk(MeshKit& kit, const CabColours& c, float halfWidth, float topY, float nearZ,
                float farZ) {
    const float depth = farZ - nearZ;
    const float rise = 0.12f;
    // The pitch comes from the rise over the depth: a desk 0.6 deep tilts atan(0.12 / 0.6), about
    // 11.3 degrees.
    const float tilt = std::atan2(rise, depth) * 180 / std::numbers::pi_v<float>;
    // The slope is slightly longer than its plan depth, 0.612 for 0.6, and the extra 0.05 covers
    // that. The negative pitch lifts the far edge.
    kit.Box({0, topY + rise / 2, (nearZ + farZ) / 2}, {2 * halfWidth, 0.05f, depth + 0.05f},
            Quaternion::Euler(-tilt, 0, 0), c.desk);
    kit.Box({0, topY - 0.5f, nearZ + 0.02f}, {2 * halfWidth, 1, 0.05f}, c.wall);
    kit.Bar({-halfWidth, topY + 0.01f, nearZ}, {halfWidth, topY + 0.01f, nearZ}, 0.035f, c.trim);
}

void GaugeDial(MeshKit& kit, const Vector3& centre, float radius, const Color& face,
               const Color& rim) {
    // The layers step towards the eye: the rim's front at -0.01, the face's at -0.015 and the
    // ticks centred on -0.018. Keep this order, or the face will hide the marks.
    kit.Cylinder(centre + Vector3{0, 0, 0.03f}, centre + Vector3{0, 0, -0.01f}, radius * 1.12f, rim,
                 24);
    kit.Cylinder(centre + Vector3{0, 0, -0.01f}, centre + Vector3{0, 0, -0.015f}, radius, face, 24);
    // The loop includes both ends, so thirteen ticks bound twelve steps of 22.5 degrees.
    for (int i = 0; i <= 12; ++i) {
        const float a =
            (135 - 270.0f * static_cast<float>(i) / 12) * std::numbers::pi_v<float> / 180;
        const Vector3 dir{std::cos(a), std::sin(a), 0};
        // Every third tick, from the first to the last, starts further in and so reads as a major
        // division.
        const float inner = i % 3 == 0 ? 0.72f : 0.82f;
        kit.Bar(centre + dir * (radius * inner) + Vector3{0, 0, -0.018f},
                centre + dir * (radius * 0.95f) + Vector3{0, 0, -0.018f}, radius * 0.05f,
                palette::kIronBlack);
    }
    // The last quarter of the scale in red.
    for (int i = 10; i < 12; ++i) {
        const float a0 =
            (135 - 270.0f * static_cast<float>(i) / 12) * std::numbers::pi_v<float> / 180;
        const float a1 =
            (135 - 270.0f * static_cast<float>(i + 1) / 12) * std::numbers::pi_v<float> / 180;
        kit.Bar(centre + Vector3{std::cos(a0), std::sin(a0), 0} * (radius * 0.9f) +
                    Vector3{0, 0, -0.017f},
                centre + Vector3{std::cos(a1), std::sin(a1), 0} * (radius * 0.9f) +
                    Vector3{0, 0, -0.017f},
                radius * 0.08f, kNeedleRed);
    }
}

// The needle points up +y with a tail a fifth of its length behind the pivot. Its z offsets are
// fixed to clear a dial's ticks at -0.018, which works when its object stands at the dial's centre
// with the same facing.
void GaugeNeedle(MeshKit& kit, float length, const Color& color) {
    kit.Bar({0, -length * 0.2f, -0.022f}, {0, length, -0.022f}, length * 0.07f, color);
    kit.Cylinder({0, 0, -0.02f}, {0, 0, -0.03f}, length * 0.12f, palette::kIronBlack, 12);
}

void ControlLever(MeshKit& kit, const Vector3& base, float length, const Color& knob) {
    kit.Box(base + Vector3{0, 0.02f, 0}, {0.12f, 0.04f, 0.2f}, palette::kIronBlack);
    // `length` is the rise, not the rod's own length: 0.3 puts the knob 0.3 up and 0.105 towards
    // the driver.
    const Vector3 top = base + Vector3{0, length, -length * 0.35f};
    kit.Bar(base, top, 0.025f, palette::kWheelSteel);
    kit.Sphere(top, 0.045f, knob, 10);
}

// `start` is the first switch, not the middle of the row, and a count of zero adds nothing. Lamps
// at odd indices take the `lamp` colour and the others plain lamp glass, so in a row of three only
// the middle one is coloured.
void SwitchRow(MeshKit& kit, const Vector3& start, int count, float spacing, const Color& lamp) {
    for (int i = 0; i < count; ++i) {
        const Vector3 at = start + Vector3{spacing * static_cast<float>(i), 0, 0};
        kit.Box(at, {0.05f, 0.025f, 0.05f}, palette::kIronBlack);
        kit.Bar(at, at + Vector3{0, 0.05f, -0.015f}, 0.012f, palette::kHandrail);
        kit.Sphere(at + Vector3{0, 0, 0.07f}, 0.018f, i % 2 ? lamp : palette::kLampGlass, 8);
    }
}

// Positions on the plate scale with `radius`, while the door and gauge glasses keep fixed sizes in
// metres, so a small radius crowds them together.
void SteamBackhead(MeshKit& kit, const Vector3& centre, float radius, const Color& iron) {
    // The plate, lagged boiler barrel behind it, and the firebox below.
    kit.Cylinder(centre + Vector3{0, 0, 0.6f}, centre, radius, iron, 28);
    kit.Cylinder(centre + Vector3{0, 0, 0.01f}, centre + Vector3{0, 0, -0.02f}, radius * 0.96f,
                 palette::kSmokeboxGrey, 28);
    kit.Box(centre + Vector3{0, -radius * 0.95f, 0.1f}, {radius * 1.7f, radius * 0.9f, 0.3f}, iron);
    // The firebox door, glowing round its edges, and its handle.
    const Vector3 door = centre + Vector3{0, -radius * 0.85f, -0.06f};
    kit.Box(door, {0.55f, 0.4f, 0.04f}, palette::kIronBlack);
    // This orange panel is 5 cm wider and taller than the door and its front lies 2 cm behind the
    // door's, so just a 2.5 cm border shows as the glow.
    kit.Box(door + Vector3{0, 0, 0.01f}, {0.6f, 0.45f, 0.02f}, Color::FromRgba8(255, 130, 40));
    kit.Bar(door + Vector3{-0.15f, 0, -0.04f}, door + Vector3{0.15f, 0, -0.04f}, 0.03f,
            palette::kBrass);
    // The water gauge glasses in their brass frames, either side above the door.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 glass = centre + Vector3{side * radius * 0.55f, -radius * 0.1f, -0.05f};
        kit.Box(glass, {0.06f, 0.34f, 0.05f}, palette::kBrass);
        // The glass stands 5 mm in front of its brass frame; set flush or deeper, it would be lost
        // inside the solid box.
        kit.Box(glass + Vector3{0, -0.04f, -0.02f}, {0.03f, 0.18f, 0.02f},
                Color::FromRgba8(120, 170, 200));
    }
    // The regulator handle across the top, and the whistle and steam pipes.
    kit.Bar(centre + Vector3{-radius * 0.1f, radius * 0.55f, -0.08f},
            centre + Vector3{radius * 0.65f, radius * 0.35f, -0.12f}, 0.04f, palette::kBrass);
    // The knob repeats the end point of the regulator bar above, so the two must be moved
    // together.
    kit.Sphere(centre + Vector3{radius * 0.65f, radius * 0.35f, -0.12f}, 0.05f, palette::kIronBlack,
               10);
    kit.Bar(centre + Vector3{-radius * 0.9f, radius * 0.2f, -0.05f},
            centre + Vector3{-radius * 0.2f, radius * 0.75f, -0.05f}, 0.035f, palette::kCopper);
    kit.Bar(centre + Vector3{radius * 0.2f, radius * 0.8f, -0.05f},
            centre + Vector3{radius * 0.9f, radius * 0.15f, -0.05f}, 0.035f, palette::kCopper);
}

}  // namespace railmoor::parts
