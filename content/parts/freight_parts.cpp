/*
 * Builds the bodies of freight wagons out of MeshKit pieces: decks, stakes, open boxes and tanks.
 * Each function turns a z range and a few heights into evenly spaced parts, deriving their number
 * from the length or width or taking it from the caller. Nothing is kept between calls, so a wagon
 * can combine them freely as long as it passes matching dimensions, such as the same deckY for a
 * deck and its stakes.
 */
#include "content/parts/freight_parts.h"

#include <algorithm>
#include <vector>

#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "engine/math/vector2.h"

namespace railmoor::parts {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

void AddDeck(MeshKit& kit, float zBack, float zFront, float width, float deckY, const Color& edge) {
    float length = zFront - zBack, mid = zBack + length / 2;
    // Planks across the whole deck, alternating a little in tone as weathered timber does.
    int planks = std::max(2, static_cast<int>(width / 0.22f));
    // A 2.9 m deck gets 13 planks at a pitch of about 0.223 m. Each is made 0.015 m narrower than
    // the pitch, which leaves the visible gaps.
    for (int i = 0; i < planks; ++i) {
        float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(planks);
        Color tone = i % 2 == 0 ? palette::kDeckTimber : palette::kTimber;
        kit.Box({x, deckY - 0.04f, mid},
                {width / static_cast<float>(planks) - 0.015f, 0.08f, length - 0.1f}, tone);
    }
    for (float side : {-1.0f, 1.0f})
        kit.Box({side * (width / 2 - 0.05f), deckY - 0.14f, mid}, {0.1f, 0.3f, length}, edge);
    // The end beams are centred on zBack and zFront, so they reach 0.06 m beyond the given range.
    for (float end : {zBack, zFront})
        kit.Box({0, deckY - 0.14f, end}, {width, 0.3f, 0.12f}, edge);
}

void AddStakes(MeshKit& kit, float zBack, float zFront, float width, float deckY, float height,
               int perSide, const Color& color) {
    // At least two per side, because the spacing below divides by count - 1.
    int count = std::max(perSide, 2);
    for (int i = 0; i < count; ++i) {
        // The outer stakes stand 0.4 m in from the ends. From -6 to 6 with four per side they come
        // at -5.6, -1.87, 1.87 and 5.6.
        float z = zBack + 0.4f +
                  (zFront - zBack - 0.8f) * static_cast<float>(i) / static_cast<float>(count - 1);
        for (float side : {-1.0f, 1.0f}) {
            float x = side * (width / 2 - 0.02f);
            kit.Box({x, deckY - 0.12f, z}, {0.14f, 0.22f, 0.16f}, palette::kFrameBlack);
            // The stake starts inside its pocket, 0.2 m below the deck, and leans outwards by 0.04
            // m at the top.
            kit.Bar({x, deckY - 0.2f, z}, {x + side * 0.04f, deckY + height, z}, 0.09f, color);
        }
    }
}

void AddOpenBox(MeshKit& kit, const OpenBoxPlan& s) {
    float length = s.zFront - s.zBack, mid = s.zBack + length / 2;
    float height = s.topY - s.floorY, my = s.floorY + height / 2;
    // Walls are moved inwards by half this thickness, so their outer faces match the plan's width
    // and length; ribs and rim stand outside that.
    float wall = 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        kit.Box({side * (s.width / 2 - wall / 2), my, mid}, {wall, height, length}, s.walls);
        // Ribs outside the side, a rim along the top.
        int ribs = std::max(3, static_cast<int>(length / 1.3f));
        // The loop includes both ends: a 12 m side gives 9 gaps and 10 ribs, about 1.32 m apart.
        for (int i = 0; i <= ribs; ++i) {
            float z = s.zBack + 0.05f +
                      (length - 0.1f) * static_cast<float>(i) / static_cast<float>(ribs);
            kit.Box({side * (s.width / 2 + 0.03f), my, z}, {0.06f, height, 0.1f}, s.ribs);
        }
        kit.Box({side * (s.width / 2 + 0.01f), s.topY, mid}, {0.12f, 0.1f, length + 0.1f}, s.ribs);
    }
    for (float end : {-1.0f, 1.0f}) {
        float z = mid + end * (length / 2 - wall / 2);
        kit.Box({0, my, z}, {s.width, height, wall}, s.walls);
        for (float x : {-0.7f, 0.0f, 0.7f})
            kit.Box({x, my, z + end * 0.04f}, {0.1f, height, 0.06f}, s.ribs);
        // The rim is centred on topY, so the finished wagon stands 0.05 m higher than the plan
        // says.
        kit.Box({0, s.topY, z}, {s.width + 0.1f, 0.1f, 0.12f}, s.ribs);
    }
    // Floor, darker inside where loads wear it.
    kit.Box({0, s.floorY + 0.04f, mid}, {s.width - 2 * wall, 0.08f, length - 2 * wall},
            s.walls * 0.6f + Color{0, 0, 0, 0.4f});
}

void AddTankShell(MeshKit& kit, const TankPlan& s) {
    float r = s.radius, length = s.zFront - s.zBack, mid = s.zBack + length / 2;
    // Barrel and dished heads in one profile along z.
    std::vector<Vector2> barrel{{0, 0}, {0.18f, r * 0.6f}, {0.32f, r * 0.93f}, {0.42f, r}};
    // The far head mirrors the near one, measured back from `length`. The barrel must be longer
    // than 0.84 m, or the profile would double back on itself.
    barrel.push_back({length - 0.42f, r});
    barrel.push_back({length - 0.32f, r * 0.93f});
    barrel.push_back({length - 0.18f, r * 0.6f});
    barrel.push_back({length, 0});
    kit.Lathe({0, s.centreY, s.zBack}, Vector3::forward, barrel, s.shell, 28);
    // Each band is 0.1 m wide, centred on its z and 0.02 m proud of the shell. With the default
    // plan they sit at -5, -2.42, 2.42 and 5.
    for (float z : {s.zBack + 0.5f, mid - length * 0.22f, mid + length * 0.22f, s.zFront - 0.5f}) {
        const Vector2 band[] = {{0, r}, {0, r + 0.02f}, {0.1f, r + 0.02f}, {0.1f, r}};
        kit.Lathe({0, s.centreY, z - 0.05f}, Vector3::forward, band, s.bands, 28);
    }
    // Dome and hatch on top, in the middle.
    float top = s.centreY + r;
    // The dome starts 0.2 m below the barrel's crown so no gap shows at its rim: at 0.45 m from
    // the middle a barrel of radius 1.3 has already dropped 0.08 m.
    kit.Cylinder({0, top - 0.2f, mid}, {0, top + 0.35f, mid}, 0.45f, s.shell, 18);
    kit.Cylinder({0, top + 0.35f, mid}, {0, top + 0.42f, mid}, 0.5f, s.bands, 18);
    kit.Box({0.15f, top + 0.48f, mid}, {0.3f, 0.08f, 0.3f}, palette::kIronBlack);
    // Platform round the dome with handrails, and ladders down both sides.
    kit.Box({0, top - 0.02f, mid}, {1.6f, 0.06f, 2.2f}, palette::kFrameBlack);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * 0.78f;
        for (float dz : {-1.05f, 1.05f})
            kit.Bar({x, top, mid + dz}, {x, top + 1.0f, mid + dz}, 0.04f, palette::kHandrail);
        kit.Bar({x, top + 1.0f, mid - 1.05f}, {x, top + 1.0f, mid + 1.05f}, 0.04f,
                palette::kHandrail);
        // The ladder's foot stands 0.12 m outside the barrel at a fixed height of 1.2 m, and its
        // head leans in to the platform's edge.
        float lx = side * (r + 0.12f);
        for (float dz : {-0.22f, 0.22f})
            kit.Bar({lx, 1.2f, mid + dz}, {side * 0.8f, top, mid + dz}, 0.04f, palette::kHandrail);
    }
    // Cradles and the frame the barrel sits on.
    for (float z : {s.zBack + 1.2f, s.zFront - 1.2f})
        kit.Box({0, s.centreY - r * 0.8f, z}, {r * 1.7f, r * 0.5f, 0.3f}, palette::kFrameBlack);
}

}  // namespace railmoor::parts
