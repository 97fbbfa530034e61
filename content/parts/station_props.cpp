/*
 * Builds station furniture as fixed geometry, adding boxes, bars, cylinders, lathed and lofted
 * shapes to the mesh kits the caller hands in. The functions keep no state and do not call one
 * another, so a station can combine them in whatever order suits it. Lamp globes and tower windows
 * go into a second kit, apart from the structure that carries them. Lathe profiles are pairs of
 * distance along the axis and radius there, so a radius of 0 closes a shape. Heights in the
 * platform code are measured from the rail top, elsewhere from the base passed in.
 */
#include "content/parts/station_props.h"

#include <cmath>

#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace railmoor::parts {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void AddPlatform(MeshKit& kit, float edgeX, float width, float z0, float z1, float groundY) {
    // Offsets multiplied by this sign lead away from the track, so one set of numbers serves
    // platforms on both sides. An edge at exactly 0 counts as the positive side.
    float side = edgeX < 0 ? -1.0f : 1.0f;
    float length = z1 - z0, mid = (z0 + z1) / 2;
    // groundY is negative for ground below the rail: at -0.7 the platform is 0.55 + 0.7 = 1.25 m
    // high.
    float height = kPlatformHeight - groundY;
    float centre_x = edgeX + side * width / 2;
    // The core stops 0.08 m short of the top, at 0.47 m, which leaves room for the coping that
    // brings it up to 0.55.
    kit.Box({centre_x, groundY + height / 2 - 0.04f, mid}, {width, height - 0.08f, length},
            palette::kConcrete);
    // The face towards the track stands back under the coping, as real platforms do.
    kit.Box({edgeX + side * 0.3f, groundY + height / 2 - 0.1f, mid}, {0.12f, height - 0.2f, length},
            palette::kConcrete * 0.8f + Color{0, 0, 0, 0.2f});
    kit.Box({edgeX + side * 0.4f, kPlatformHeight - 0.04f, mid}, {0.8f, 0.08f, length},
            Color::FromRgba8(196, 192, 184));
    // The line covers 0.84 to 0.96 m from the edge, just behind the 0.8 m coping. It rises 7 mm
    // above the surface, so the two tops do not share a plane and flicker.
    kit.Box({edgeX + side * 0.9f, kPlatformHeight + 0.002f, mid}, {0.12f, 0.01f, length},
            palette::kYellowLine);
    // Paving takes over where the coping ends and is flush with it. The width must therefore
    // exceed 0.8 m, or this box has no positive size.
    kit.Box({centre_x + side * 0.4f, kPlatformHeight - 0.03f, mid}, {width - 0.8f, 0.06f, length},
            Color::FromRgba8(150, 148, 144));
}

void AddCanopy(MeshKit& kit, float x, float width, float z0, float z1, float baseY, float height,
               const Color& roof, const Color& posts) {
    float length = z1 - z0, mid = (z0 + z1) / 2;
    // Rounding down makes bays of 6 m or a little more: 20 m gives 3 bays of 6.67 m and, as the
    // loop includes both ends, 4 frames. The minimum of 1 keeps a short canopy from dividing by
    // zero below.
    int bays = std::max(1, static_cast<int>(length / 6));
    for (int i = 0; i <= bays; ++i) {
        float z = z0 + length * static_cast<float>(i) / static_cast<float>(bays);
        for (float dx : {-width * 0.3f, width * 0.3f}) {
            kit.Cylinder({x + dx, baseY, z}, {x + dx, baseY + height, z}, 0.09f, posts, 10);
            // Scaling dx by 1.6 leans the brace outwards on both rows, from 0.3 to 0.48 of the
            // width, just inside the roof's edge at 0.5.
            kit.Bar({x + dx, baseY + height - 0.6f, z}, {x + dx * 1.6f, baseY + height, z}, 0.08f,
                    posts);
        }
        kit.Box({x, baseY + height - 0.05f, z}, {width * 0.9f, 0.12f, 0.14f}, posts);
    }
    // A shallow roof sloping to a gutter in the middle, fascia boards along both edges.
    const Vector2 roof_outline[] = {{width / 2, 0.2f},   {width / 2, 0.35f}, {0, 0.05f},
                                    {-width / 2, 0.35f}, {-width / 2, 0.2f}, {0, -0.1f}};
    // The outline is drawn round x = 0 and the post tops, and the sections move it into place. The
    // roof overhangs the end frames by 0.5 m, which the fascia boards match with their length + 1.
    LoftSection sections[] = {{z0 - 0.5f, {1, 1}, {x, baseY + height}},
                              {z1 + 0.5f, {1, 1}, {x, baseY + height}}};
    kit.Loft(roof_outline, sections, roof);
    for (float side : {-1.0f, 1.0f})
        kit.Box({x + side * width / 2, baseY + height + 0.15f, mid}, {0.06f, 0.45f, length + 1},
                posts);
}

void AddLampPost(MeshKit& kit, MeshKit& lamps, const Vector3& base) {
    kit.Cylinder(base, base + Vector3{0, 0.4f, 0}, 0.12f, palette::kFrameBlack, 10);
    kit.Cylinder(base, base + Vector3{0, 4.2f, 0}, 0.06f, palette::kFrameBlack, 10);
    kit.Bar(base + Vector3{0, 4.0f, 0}, base + Vector3{-0.6f, 4.2f, 0}, 0.05f,
            palette::kFrameBlack);
    // The globe reaches from 3.82 to 4.18 m, so the hood, which starts at 4.12, covers its top.
    lamps.Sphere(base + Vector3{-0.6f, 4.0f, 0}, 0.18f, palette::kLampGlass, 10);
    kit.Cylinder(base + Vector3{-0.6f, 4.12f, 0}, base + Vector3{-0.6f, 4.3f, 0}, 0.2f,
                 palette::kFrameBlack, 10);
}

void AddBench(MeshKit& kit, const Vector3& base, float yaw) {
    Quaternion turn = Quaternion::Euler(0, yaw, 0);
    // Turns a local offset about the bench's base. The boxes also take the same turn for
    // themselves, otherwise they would move round the base but keep facing the old way.
    auto at = [&](const Vector3& local) { return base + turn * local; };
    kit.Box(at({0, 0.45f, 0}), {0.45f, 0.06f, 1.8f}, turn, palette::kTimber);
    // The back rest lies at local +x, so at yaw 0 the seat faces -x.
    kit.Box(at({0.2f, 0.75f, 0}), {0.06f, 0.4f, 1.8f}, turn, palette::kTimber);
    for (float dz : {-0.75f, 0.75f})
        kit.Box(at({0.05f, 0.35f, dz}), {0.45f, 0.7f, 0.06f}, turn, palette::kFrameBlack);
}

void AddWaterTower(MeshKit& kit, const Vector3& base, const Color& tank) {
    // The legs lean inwards, from 1.3 m off the centre at the ground to 1.04 m under the tank.
    for (float dx : {-1.3f, 1.3f})
        for (float dz : {-1.3f, 1.3f})
            kit.Bar(base + Vector3{dx, 0, dz}, base + Vector3{dx * 0.8f, 6, dz * 0.8f}, 0.25f,
                    palette::kTimber);
    kit.Box(base + Vector3{0, 3, 0}, {2.2f, 0.15f, 2.2f}, palette::kTimber);
    const Vector2 barrel[] = {{0, 0}, {0, 2.0f}, {3.2f, 2.0f}, {3.3f, 1.7f}, {4.2f, 0}};
    kit.Lathe(base + Vector3{0, 6, 0}, Vector3::up, barrel, tank, 20);
    // Hoop heights count from the ground, the tank's from its floor at 6 m. The straight wall
    // spans 6 to 9.2 m, and the hoops must stay within it to fit the 2 m radius.
    for (float y : {6.6f, 7.6f, 8.6f}) {
        const Vector2 hoop[] = {{0, 2.0f}, {0, 2.04f}, {0.12f, 2.04f}, {0.12f, 2.0f}};
        kit.Lathe(base + Vector3{0, y, 0}, Vector3::up, hoop, palette::kIronBlack, 20);
    }
    // The spout, folded along the track.
    kit.Cylinder(base + Vector3{-2.0f, 7, 0}, base + Vector3{-3.2f, 6.6f, 0}, 0.16f,
                 palette::kIronBlack, 8);
}

void AddSilos(MeshKit& kit, const Vector3& base, int count, float radius, float height,
              const Color& color) {
    for (int i = 0; i < count; ++i) {
        // The base is the first silo's centre. A pitch of 2.1 radii leaves a gap of a tenth of a
        // radius: 0.2 m for silos of radius 2.
        Vector3 at = base + Vector3{0, 0, static_cast<float>(i) * radius * 2.1f};
        const Vector2 silo[] = {{0, 0}, {0, radius}, {height, radius}, {height + radius * 0.5f, 0}};
        kit.Lathe(at, Vector3::up, silo, color, 20);
    }
    // The elevator house over them all.
    float span = static_cast<float>(count - 1) * radius * 2.1f;
    // The house rests its floor on the tips of the cones and runs 1 m past the outer silos'
    // centres. A single silo has a span of 0 and gets a house 2 m long.
    kit.Box(base + Vector3{0, height + radius * 0.5f + 1.2f, span / 2}, {2.2f, 2.4f, span + 2},
            color * 0.85f + Color{0, 0, 0, 0.15f});
}

void AddClockTower(MeshKit& kit, MeshKit& glass, const Vector3& base, float height,
                   const Color& wall, const Color& roof) {
    float side = 3.2f;
    kit.Box(base + Vector3{0, height / 2, 0}, {side, height, side}, wall);
    kit.Box(base + Vector3{0, height - 0.2f, 0}, {side + 0.3f, 0.4f, side + 0.3f}, roof);
    // A clock on every face, just under the top.
    for (int face = 0; face < 4; ++face) {
        // The axis points straight out of the wall being dressed, and the turn lays flat parts
        // such as the window against it.
        Quaternion turn = Quaternion::Euler(0, 90.0f * static_cast<float>(face), 0);
        Vector3 axis = turn * Vector3::forward;
        Vector3 centre = base + Vector3{0, height - 1.6f, 0} + axis * (side / 2);
        const Vector2 dial[] = {{0, 0}, {0, 0.95f}, {0.06f, 0.95f}, {0.08f, 0}};
        kit.Lathe(centre, axis, dial, Color::FromRgba8(236, 232, 220), 20);
        const Vector2 rim[] = {{0, 1.05f}, {0.1f, 1.05f}, {0.1f, 0.95f}};
        kit.Lathe(centre, axis, rim, palette::kBrass, 20);
        Vector3 out = axis * 0.1f;
        // The hands start 0.1 m out, in front of the dial, which bulges to 0.08. Turning about y
        // leaves up unchanged, so this hand needs no turn, while the other one does to stay in the
        // plane of its face.
        kit.Bar(centre + out, centre + out + Vector3{0, 0.7f, 0}, 0.06f, palette::kIronBlack);
        kit.Bar(centre + out, centre + out + turn * Vector3{0.45f, -0.2f, 0}, 0.06f,
                palette::kIronBlack);
        glass.Box(base + Vector3{0, height * 0.45f, 0} + axis * (side / 2 + 0.02f),
                  {0.5f, 2.2f, 0.02f}, turn, palette::kGlass);
    }
    // Eight segments make an eight-sided spire. Its radius of 2.4 m overhangs the walls, which
    // stand 1.6 m from the centre.
    const Vector2 spire[] = {{0, side * 0.75f}, {side * 0.9f, 0}};
    kit.Lathe(base + Vector3{0, height, 0}, Vector3::up, spire, roof, 8);
}

void AddNameBoard(MeshKit& kit, const Vector3& base, const Color& frame) {
    for (float dz : {-1.6f, 1.6f})
        kit.Cylinder(base + Vector3{0, 0, dz}, base + Vector3{0, 2.6f, dz}, 0.06f, frame, 8);
    kit.Box(base + Vector3{0, 2.3f, 0}, {0.12f, 0.7f, 3.6f}, frame);
    // Layers stack towards -x: the frame ends at -0.06, this panel at -0.08 and the lettering at
    // -0.09, so none is hidden by the one behind.
    kit.Box(base + Vector3{-0.07f, 2.3f, 0}, {0.02f, 0.55f, 3.4f}, Color::FromRgba8(28, 54, 96));
    // The name's letters, as a light band across the board.
    kit.Box(base + Vector3{-0.085f, 2.3f, 0}, {0.01f, 0.2f, 2.6f}, Color::FromRgba8(236, 232, 220));
}

}  // namespace railmoor::parts
