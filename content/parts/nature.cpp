/*
 * Grows plants and boulders from simple solids and adds them, already coloured, to the caller's
 * MeshKit. Each public function seeds its own Dice and takes sizes, angles and shades from it as
 * it goes, so an extra draw shifts the values of all later draws in that call. Leaves and stone
 * pass through Lump, which dents a ball first. The distant flag changes facet counts but not the
 * number of draws, so near and far trees keep the same proportions.
 */
#include "content/parts/nature.h"

#include <cmath>
#include <vector>

#include "content/parts/mesh_kit.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/render/mesh_builder.h"

namespace railmoor::parts {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kSnow = Color::FromRgba8(238, 242, 246);
constexpr Color kTrunk = Color::FromRgba8(84, 62, 44);

// A small deterministic generator: the same seed always grows the same tree.
class Dice {
  public:
    // Unsigned arithmetic wraps, so large seeds need no check. Seed 0 starts from the added
    // constant, since the shifts in Range could never leave a zero state.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    // Uniform in [lo, hi).
    float Range(float lo, float hi) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return lo + (hi - lo) * static_cast<float>(state_ & 0xFFFFFF) / 16777216.0f;
    }

  private:
    uint32_t state_;
};

Color Vary(const Color& c, Dice& dice) {
    float f = dice.Range(0.88f, 1.12f);
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A ball pushed in and out by a few waves over its surface: foliage clusters and rocks.
void Lump(MeshKit& kit, const Vector3& centre, const Vector3& radii, const Color& color, Dice& dice,
          float roughness, bool distant = false) {
    auto ball =
        distant ? engine::MeshBuilder::Sphere(1, 6, 4) : engine::MeshBuilder::Sphere(1, 10, 7);
    float phase[3] = {dice.Range(0, 6.28f), dice.Range(0, 6.28f), dice.Range(0, 6.28f)};
    for (Vector3& p : ball->positions) {
        // The product of the waves stays within -1 and 1, so roughness 0.22 puts a point between
        // 0.78 and 1.22 of its distance. It depends on position alone, so vertices at the same
        // place move together and no seam opens.
        float wobble = std::sin(3 * p.x + phase[0]) * std::sin(2 * p.y + phase[1]) *
                       std::cos(3 * p.z + phase[2]);
        p = p * (1 + roughness * wobble);
    }
    ball->RecalculateNormals();
    kit.Add(*ball,
            engine::Matrix4x4::TRS(centre, Quaternion::Euler(0, dice.Range(0, 360), 0), radii),
            color);
}

}  // namespace

void AddConifer(MeshKit& kit, const Vector3& base, float height, const Color& needles, bool snow,
                uint32_t seed, bool distant) {
    Dice dice(seed);
    const int sides = distant ? 5 : 9;
    kit.Cylinder(base, base + Vector3{0, height * 0.3f, 0}, height * 0.025f, kTrunk,
                 distant ? 4 : 8);
    int tiers = 4;
    float radius = height * dice.Range(0.2f, 0.26f);
    for (int i = 0; i < tiers; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(tiers);
        // Tiers overlap: with height 10 the first cone spans 1.8 to 6.0 and the second starts at
        // 3.8, while the last ends at 10.5. The trunk stops at 3.0, inside the first cone.
        float bottom = height * (0.18f + 0.2f * static_cast<float>(i));
        float tier_height = height * (0.42f - 0.05f * static_cast<float>(i));
        float r = radius * (1 - 0.22f * static_cast<float>(i));
        // A cone with a hem that hangs a little below its rim.
        const Vector2 profile[] = {{0, r * 0.3f}, {-0.08f * tier_height, r}, {tier_height, 0}};
        Vector3 at = base + Vector3{dice.Range(-0.05f, 0.05f), bottom, dice.Range(-0.05f, 0.05f)};
        kit.Lathe(at, Vector3::up, profile, Vary(needles * (0.85f + 0.2f * t), dice), sides);
        if (snow) {
            // The cap must lie just outside the needles. At 0.35 of the tier the cone's radius is
            // r * 0.65 / 1.08, about 0.60 r, so 0.68 r covers it.
            const Vector2 cap[] = {{tier_height * 0.35f, r * 0.68f}, {tier_height * 1.01f, 0}};
            kit.Lathe(at + Vector3{0, 0.02f, 0}, Vector3::up, cap, kSnow, sides);
        }
    }
}

void AddBroadleaf(MeshKit& kit, const Vector3& base, float height, const Color& bark,
                  const Color& leaves, uint32_t seed, bool distant) {
    Dice dice(seed);
    float trunk_top = height * 0.45f;
    kit.Lathe(base, Vector3::up,
              std::initializer_list<Vector2>{
                  {0, height * 0.05f}, {trunk_top, height * 0.03f}, {trunk_top + 0.01f, 0}},
              bark, distant ? 4 : 8);
    // Boughs from the top of the trunk, each ending in a cluster of leaves.
    int boughs = 4;
    for (int i = 0; i < boughs; ++i) {
        // A quarter turn apart with 25 degrees of play either way, so neighbouring boughs keep at
        // least 40 degrees between them.
        float angle = 90.0f * static_cast<float>(i) + dice.Range(-25, 25);
        Vector3 out = Quaternion::Euler(0, angle, 0) * Vector3::forward;
        Vector3 from = base + Vector3{0, trunk_top * dice.Range(0.85f, 1.0f), 0};
        Vector3 to = from + out * height * dice.Range(0.16f, 0.24f) +
                     Vector3{0, height * dice.Range(0.18f, 0.3f), 0};
        kit.Bar(from, to, height * 0.025f, bark);
        // Alpha serves as a switch here, not as transparency. The bare branch makes fewer draws
        // than Lump, so the same seed gives a leafless tree other later boughs than its leafy
        // twin.
        if (leaves.a > 0)
            Lump(kit, to, Vector3{1, 0.8f, 1} * height * dice.Range(0.17f, 0.22f),
                 Vary(leaves, dice), dice, 0.18f, distant);
        else
            kit.Bar(to, to + out * height * 0.1f + Vector3{0, height * 0.15f, 0}, height * 0.015f,
                    bark);
    }
    if (leaves.a > 0)
        Lump(kit, base + Vector3{0, height * 0.78f, 0}, Vector3{1, 0.75f, 1} * height * 0.26f,
             Vary(leaves, dice), dice, 0.15f, distant);
}

void AddCactus(MeshKit& kit, const Vector3& base, float height, uint32_t seed) {
    Dice dice(seed);
    Color green = Vary(Color::FromRgba8(86, 118, 70), dice);
    float r = height * 0.07f;
    // Length must exceed radius, or the profile points would run backwards. The tightest case is
    // an arm of 0.25 height against a radius of 0.056 height.
    auto column = [&](const Vector3& from, float length, float radius) {
        const Vector2 profile[] = {{0, radius}, {length - radius, radius}, {length, 0}};
        kit.Lathe(from, Vector3::up, profile, green, 10);
    };
    column(base, height, r);
    for (float side : {-1.0f, 1.0f}) {
        if (dice.Range(0, 1) < 0.25f)
            continue;
        // In the highest case 0.55 + 0.4 of the height, less half a column radius, is about 0.92,
        // so an arm never tops the column.
        float y = height * dice.Range(0.35f, 0.55f);
        Vector3 elbow = base + Vector3{side * r * 2.4f, y, 0};
        kit.Bar(base + Vector3{0, y, 0}, elbow, r * 1.3f, green);
        column(elbow - Vector3{0, r * 0.5f, 0}, height * dice.Range(0.25f, 0.4f), r * 0.8f);
    }
}

void AddShrub(MeshKit& kit, const Vector3& base, float size, const Color& color, uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < 3; ++i) {
        Vector3 at = base + Vector3{dice.Range(-0.4f, 0.4f) * size, size * 0.35f,
                                    dice.Range(-0.4f, 0.4f) * size};
        Lump(kit, at, Vector3{0.6f, 0.45f, 0.6f} * size, Vary(color, dice), dice, 0.2f);
    }
}

void AddRock(MeshKit& kit, const Vector3& base, float size, const Color& color, bool snow,
             uint32_t seed) {
    Dice dice(seed);
    Vector3 radii{size * dice.Range(0.8f, 1.1f), size * dice.Range(0.45f, 0.65f),
                  size * dice.Range(0.7f, 1.0f)};
    Lump(kit, base + Vector3{0, radii.y * 0.4f, 0}, radii, Vary(color, dice), dice, 0.22f);
    // Snow draws come after the rock's, so the flag leaves the rock itself unchanged.
    if (snow)
        Lump(kit, base + Vector3{0, radii.y * 0.95f, 0},
             Vector3{radii.x * 0.75f, radii.y * 0.3f, radii.z * 0.7f}, kSnow, dice, 0.1f);
}

}  // namespace railmoor::parts
