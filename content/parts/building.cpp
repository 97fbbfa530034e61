/*
 * Adds one building to a paint kit and a glass kit from its plan. AddBuilding switches both kits
 * to the building's own frame, with the origin on the ground at its centre, the width along x and
 * the length along z, and the helpers rely on that. Walls, bands, windows and roof follow, and the
 * callers' frames are put back at the end.
 */
#include "content/parts/building.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace railmoor::parts {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kSnow = Color::FromRgba8(236, 240, 244);
constexpr float kWindowWidth = 1.1f, kWindowHeight = 1.4f;

// Windows along one wall of the given run, on every floor; `along` picks the wall's axis.
void WindowRows(MeshKit& paint, MeshKit& glass, const BuildingPlan& s, float run, float offset,
                bool alongZ, float facing) {
    // No spacing means no windows, and it must not reach the division below.
    if (s.windowSpacing <= 0)
        return;
    // Leaves 1.5 of the wall free and rounds down, but gives at least one window: a run of 10 at
    // spacing 2.5 gives 8.5 / 2.5 = 3.4, so 3.
    int count = std::max(1, static_cast<int>((run - 1.5f) / s.windowSpacing));
    for (int floor = 0; floor < s.floors; ++floor) {
        float y = s.floorHeight * (static_cast<float>(floor) + 0.5f) + 0.2f;
        for (int i = 0; i < count; ++i) {
            // Runs evenly about the wall's middle: for three windows -1/3, 0 and 1/3, which on a
            // run of 10 puts them at about -2.83, 0 and 2.83.
            float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
            float u = t * (run - 1.5f);
            // Ground-floor middle window on the front is the door.
            bool door = floor == 0 && i == count / 2 && alongZ && facing > 0;
            float h = door ? 2.3f : kWindowHeight;
            // The door frame is 2.46 high, so its centre at 1.23 puts its foot at 0.
            float cy = door ? (h + 0.16f) / 2 : y;  // the door frame stands on the ground
            Vector3 at = alongZ ? Vector3{offset + facing * 0.03f, cy, u}
                                : Vector3{u, cy, offset + facing * 0.03f};
            Vector3 frame = alongZ ? Vector3{0.06f, h + 0.16f, kWindowWidth + 0.16f}
                                   : Vector3{kWindowWidth + 0.16f, h + 0.16f, 0.06f};
            Vector3 pane =
                alongZ ? Vector3{0.04f, h, kWindowWidth} : Vector3{kWindowWidth, h, 0.04f};
            paint.Box(at, frame, s.trim);
            // The pane's outer face ends up 0.07 from the wall and the frame's 0.06, so the pane
            // shows in front of the frame.
            Vector3 out = alongZ ? Vector3{facing * 0.02f, 0, 0} : Vector3{0, 0, facing * 0.02f};
            if (door)
                paint.Box(at + out, pane, palette::kTimber);
            else
                glass.Box(at + out, pane, palette::kGlass);
        }
    }
}

void Roof(MeshKit& kit, const BuildingPlan& s, float top) {
    // The pitched roofs overhang the walls by 0.35 on every side.
    float hw = s.width / 2 + 0.35f, hl = s.length / 2 + 0.35f;
    if (s.roof == RoofStyle::Flat) {
        kit.Box({0, top + 0.05f, 0}, {s.width - 0.3f, 0.1f, s.length - 0.3f}, s.roofColor);
        // The parapet's outer faces are flush with the walls, and its inner ones lie 0.2 in,
        // covering the slab's edge, which stops 0.15 in.
        for (float side : {-1.0f, 1.0f}) {
            kit.Box({side * (s.width / 2 - 0.1f), top + 0.3f, 0}, {0.2f, 0.6f, s.length}, s.wall);
            kit.Box({0, top + 0.3f, side * (s.length / 2 - 0.1f)}, {s.width, 0.6f, 0.2f}, s.wall);
        }
        // 0.4 narrower than the walls, so the snow just fits between the parapets.
        if (s.snow)
            kit.Box({0, top + 0.15f, 0}, {s.width - 0.4f, 0.12f, s.length - 0.4f}, kSnow);
        return;
    }
    // A pitched roof: the gable's triangle swept along the length, or a hip tapering at both ends.
    const Vector2 gable[] = {{hw, 0}, {0, s.roofRise}, {-hw, 0}};
    // At most 0.8 of the half length, so the two hips never meet: a length of 4 gives hl 2.35 and
    // a hip of at most 1.88, leaving a ridge of 0.94.
    float hip = s.roof == RoofStyle::Hipped ? std::min(hw, hl * 0.8f) : 0;
    // A hip's ends come down to the eaves: the triangle's height shrinks to nothing there.
    float end_height = hip > 0 ? 0.02f : 1;
    // With no hip the first two sections coincide, as do the last two, and the roof is a plain
    // sweep.
    const LoftSection sections[] = {{-hl, {1, end_height}, {0, top}},
                                    {-hl + hip, {1, 1}, {0, top}},
                                    {hl - hip, {1, 1}, {0, top}},
                                    {hl, {1, end_height}, {0, top}}};
    kit.Loft(gable, sections, s.roofColor);
    if (s.snow) {
        const Vector2 cap[] = {{hw * 0.98f, 0.1f}, {0, s.roofRise + 0.12f}, {-hw * 0.98f, 0.1f}};
        kit.Loft(cap, sections, kSnow);
    }
    // The wall's triangle is scaled to keep the roof's slope, so it stays under the overhanging
    // roof: a width of 8 and a rise of 2 give 2 x 4 / 4.35, about 1.84.
    if (s.roof == RoofStyle::Gable) {
        // The gable walls under the roof's ends.
        const Vector2 end[] = {
            {s.width / 2, 0}, {0, s.roofRise * (s.width / 2) / hw}, {-s.width / 2, 0}};
        kit.Prism(end, -s.length / 2, s.length / 2, s.wall, {0, top});
        // And a chimney on the ridge.
        kit.Box({s.width * 0.2f, top + s.roofRise * 0.8f, s.length * 0.25f}, {0.6f, 1.4f, 0.6f},
                s.trim);
    }
}

}  // namespace

void AddBuilding(MeshKit& paint, MeshKit& glass, const BuildingPlan& s) {
    engine::Matrix4x4 old_paint = paint.frame(), old_glass = glass.frame();
    // Multiplied on the right, so the centre and yaw are taken within the caller's frame.
    engine::Matrix4x4 frame = old_paint * At(s.centre, engine::Quaternion::Euler(0, s.yaw, 0));
    paint.SetFrame(frame);
    glass.SetFrame(old_glass * At(s.centre, engine::Quaternion::Euler(0, s.yaw, 0)));
    float top = s.floorHeight * static_cast<float>(s.floors);
    paint.Box({0, top / 2, 0}, {s.width, top, s.length}, s.wall);
    // A plinth and a cornice band for every floor line.
    paint.Box({0, 0.25f, 0}, {s.width + 0.1f, 0.5f, s.length + 0.1f}, s.trim);
    // Each band's top meets its floor line: two floors of 3 have bands centred at 2.9 and 5.9, the
    // last one being the cornice.
    for (int floor = 1; floor <= s.floors; ++floor)
        paint.Box({0, s.floorHeight * static_cast<float>(floor) - 0.1f, 0},
                  {s.width + 0.12f, 0.2f, s.length + 0.12f}, s.trim);
    // The sign picks the wall on either side; the door falls on the +x wall alone.
    for (float facing : {-1.0f, 1.0f}) {
        WindowRows(paint, glass, s, s.length, facing * s.width / 2, true, facing);
        WindowRows(paint, glass, s, s.width, facing * s.length / 2, false, facing);
    }
    Roof(paint, s, top);
    // Without this, whatever the caller adds next would land in this building's frame.
    paint.SetFrame(old_paint);
    glass.SetFrame(old_glass);
}

}  // namespace railmoor::parts
