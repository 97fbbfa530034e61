/*
 * Builds the loading props out of simple solids and registers a builder for each under the name
 * that a default GoodsController holds for it. A solid prop's builder gathers its shapes in a
 * MeshKit and hands the finished kit to KitObject under the root it was given; the pours are
 * particle systems instead. Builders that take colours or sizes are wrapped in lambdas carrying
 * their own values. Points where something else attaches, such as the spout and the hook, are
 * empty children whose positions must be kept in step with the drawn shapes.
 */
#include "content/cargo/cargo_templates.h"

#include <array>
#include <string>

#include "content/free_play/kit_object.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/resources/templates.h"
#include "game/economy/goods_controller.h"
#include "game/world/passenger_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor::cargo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using parts::MeshKit;
namespace palette = parts::palette;

constexpr Color kSafetyYellow = Color::FromRgba8(224, 176, 40);
constexpr Color kMachineGrey = Color::FromRgba8(92, 98, 104);
constexpr Color kRustRed = Color::FromRgba8(150, 62, 40);
constexpr Color kCorn = Color::FromRgba8(226, 180, 64);
constexpr Color kGold = Color::FromRgba8(236, 196, 80);
constexpr Color kCrateWood = Color::FromRgba8(170, 128, 78);
constexpr Color kCardboard = Color::FromRgba8(186, 150, 104);
constexpr Color kSteelBlue = Color::FromRgba8(70, 92, 120);

// The conveyor stands on the platform side with its tube rising over the car; the spout, its
// first child, sits 3.4 m along +x and 5 m up, over the middle of the car.
void ScrewConveyor(GameObject& root) {
    // Created before the body so that it stays child 0; adding it after KitObject would put the
    // body first.
    GameObject* spout = engine::CreateGameObject("Spout", &root.transform());
    spout->transform().SetLocalPosition({3.4f, 5.0f, 0});
    MeshKit kit;
    // A wheeled frame, a hopper at the foot and the auger tube up to the spout.
    kit.Box({-0.6f, 0.35f, 0}, {2.6f, 0.25f, 1.6f}, kMachineGrey);
    // The axles lie along z at a height equal to the 0.3 m wheel radius, so the wheels just touch
    // y = 0.
    for (float z : {-0.7f, 0.7f})
        for (float x : {-1.6f, 0.4f})
            kit.Cylinder({x, 0.3f, z - 0.08f}, {x, 0.3f, z + 0.08f}, 0.3f, palette::kRubber, 12);
    kit.Lathe(
        {-1.4f, 0.5f, 0}, Vector3::up,
        std::array<engine::Vector2, 4>{{{0, 0.25f}, {0.7f, 0.35f}, {1.3f, 0.85f}, {1.35f, 0}}},
        kSafetyYellow, 16);
    // The tube starts on the hopper's axis and ends at x = 3.4, 0.2 m above the spout point. The
    // nozzle below it reaches down to 4.6 m at the same x, so moving the spout means moving both.
    kit.Cylinder({-1.4f, 1.2f, 0}, {3.4f, 5.2f, 0}, 0.28f, kSafetyYellow, 14);
    kit.Cylinder({3.2f, 5.05f, 0}, {3.4f, 4.6f, 0}, 0.22f, kMachineGrey, 12);
    // Legs holding the tube up.
    kit.Bar({0.6f, 0.45f, 0.6f}, {1.6f, 3.6f, 0}, 0.12f, kMachineGrey);
    kit.Bar({0.6f, 0.45f, -0.6f}, {1.6f, 3.6f, 0}, 0.12f, kMachineGrey);
    kit.Box({-1.8f, 0.8f, 0}, {0.5f, 0.5f, 0.6f}, kRustRed);  // the motor
    KitObject(&root.transform(), "Body", kit);
}

// The jib points along +x from a post; its hook, the first child, hangs 5.5 m out.
void Crane(GameObject& root) {
    // Made ahead of the body for the same reason as the conveyor's spout: it has to be the first
    // child.
    GameObject* hook = engine::CreateGameObject("Hook", &root.transform());
    // Just under the drawn hook block, whose underside is at 4.4 - 0.125 = 4.275 m. The cable and
    // the block share this x of 5.5.
    hook->transform().SetLocalPosition({5.5f, 4.2f, 0});
    MeshKit kit;
    kit.Box({0, 0.2f, 0}, {2.2f, 0.4f, 2.2f}, kMachineGrey);
    kit.Cylinder({0, 0.4f, 0}, {0, 7.0f, 0}, 0.3f, kSafetyYellow, 14);
    kit.Box({0, 7.1f, 0}, {0.9f, 0.7f, 0.9f}, kSafetyYellow);
    kit.Bar({-1.6f, 7.2f, 0}, {6.0f, 7.2f, 0}, 0.35f, kSafetyYellow);
    // Two stays run from the top of the mast, one to each end of the jib.
    kit.Bar({0, 8.2f, 0}, {5.8f, 7.35f, 0}, 0.08f, palette::kIronBlack);
    kit.Bar({0, 8.2f, 0}, {-1.6f, 7.35f, 0}, 0.08f, palette::kIronBlack);
    kit.Bar({0, 7.4f, 0}, {0, 8.3f, 0}, 0.14f, kSafetyYellow);
    kit.Box({-1.4f, 6.7f, 0}, {0.8f, 0.8f, 0.8f}, kMachineGrey);            // counterweight
    kit.Bar({5.5f, 7.0f, 0}, {5.5f, 4.5f, 0}, 0.04f, palette::kIronBlack);  // the cable
    kit.Box({5.5f, 4.4f, 0}, {0.3f, 0.25f, 0.3f}, kRustRed);
    KitObject(&root.transform(), "Body", kit);
}

// A stream of grains or fuel falling from a spout.
void Pour(GameObject& root, Color color, float size) {
    auto* stream = root.AddComponent<engine::ParticleSystem>();
    stream->shape = engine::ParticleShape::Cone;
    stream->coneAngle = 6;
    stream->coneRadius = 0.12f;
    stream->emissionRate = 70;
    stream->startLifetime = 0.9f;
    stream->startSpeed = -1.5f;
    stream->startSize = size;
    stream->startSizeRandomness = 0.4f;
    stream->gravityModifier = 0.5f;
    stream->startColor = color;
    stream->colorOverLifetimeStart = color;
    // Only the alpha moves over a particle's life, so the stream thins out towards its end without
    // changing hue.
    stream->colorOverLifetimeEnd = {color.r, color.g, color.b, 0.6f};
    // About 70 * 0.9 = 63 particles are alive at once, so the cap leaves room and does not
    // throttle the stream. Raising the rate or the lifetime needs a look at this number.
    stream->maxParticles = 120;
}

// A heap filling an open wagon, its base on the wagon's centre line.
void Heap(GameObject& root, Color color) {
    MeshKit kit;
    kit.Box({0, 0.2f, 0}, {2.6f, 0.4f, 10.6f}, color);
    // This slab spans 0.35 to 0.65 m and so sinks 0.05 m into the one below, which leaves no gap;
    // the spheres then round the top off at 1.6 m.
    kit.Box({0, 0.5f, 0}, {2.0f, 0.3f, 9.4f}, color * 0.92f);
    for (float z : {-3.2f, 0.0f, 3.2f})
        kit.Sphere({0, 0.6f, z}, 1.0f, color * 0.96f, 10);
    KitObject(&root.transform(), "Heap", kit, false, 0.05f);
}

// Adds a block of boxes to the caller's kit, centred on x and z with its underside at y = 0. The
// counts must be positive for anything to be added.
void CrateStack(MeshKit& kit, Color color, int across, int along, int high, Vector3 size) {
    for (int y = 0; y < high; ++y)
        for (int z = 0; z < along; ++z)
            for (int x = 0; x < across; ++x) {
                // Subtracting half of (count - 1) centres the block: three crates 0.7 m wide land
                // at x = -0.728, 0 and 0.728. The factor 1.04 leaves a thin gap between
                // neighbours, while layers touch, since y has no such factor.
                Vector3 at{(static_cast<float>(x) - static_cast<float>(across - 1) / 2.0f) *
                               size.x * 1.04f,
                           size.y * (static_cast<float>(y) + 0.5f),
                           (static_cast<float>(z) - static_cast<float>(along - 1) / 2.0f) * size.z *
                               1.04f};
                // The parity of the three indices flips with each step along any axis, so crates
                // that touch get different shades and stay distinguishable.
                kit.Box(at, size, (x + y + z) % 2 ? color : color * 0.9f);
            }
}

void CraneFruit(GameObject& root) {
    MeshKit kit;
    kit.Box({0, 0.07f, 0}, {2.3f, 0.14f, 3.4f}, palette::kTimber);  // pallet
    // The stack measures about 2.16 by 3.30 m, inside the 2.3 by 3.4 m pallet.
    CrateStack(kit, kCrateWood, 3, 4, 2, {0.7f, 0.5f, 0.8f});
    // One fruit for each of the 3 by 4 top crates: i = 5 gives column 2, row 1, so x = 0.75 and z
    // = -0.4. The crates end at 1.0 m, so a sphere centred at 1.07 m is partly sunk into its
    // crate.
    for (int i = 0; i < 12; ++i)  // fruit showing in the top crates
        kit.Sphere({-0.75f + 0.75f * static_cast<float>(i % 3), 1.07f,
                    -1.2f + 0.8f * static_cast<float>(i / 3)},
                   0.18f, i % 2 ? Color::FromRgba8(214, 70, 40) : Color::FromRgba8(240, 150, 40),
                   6);
    KitObject(&root.transform(), "Fruit", kit);
}

void CraneProducts(GameObject& root) {
    MeshKit kit;
    kit.Box({0, 0.07f, 0}, {2.3f, 0.14f, 3.4f}, palette::kTimber);
    // Two by three cartons cover about 2.14 by 3.23 m, which also fits the pallet.
    CrateStack(kit, kCardboard, 2, 3, 3, {1.05f, 0.55f, 1.05f});
    kit.Box({0, 1.86f, 0}, {2.2f, 0.04f, 3.3f}, Color::FromRgba8(230, 230, 235) * 0.9f);  // wrap
    KitObject(&root.transform(), "Products", kit);
}

void CraneLogs(GameObject& root) {
    MeshKit kit;
    // Rows of 4, 3 and 2 logs make a pile of nine.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            // Centring each row on its own count shifts it half a pitch, so logs lie in the
            // grooves below: row 0 is at -0.93, -0.31, 0.31 and 0.93, row 1 at -0.62, 0 and 0.62.
            // With a rise of 0.52 m the centres are about 0.605 m apart, just over the 0.6 m
            // diameter, so logs do not cut into each other.
            const float x = (static_cast<float>(i) - static_cast<float>(3 - row) / 2.0f) * 0.62f;
            const float y = 0.3f + 0.52f * static_cast<float>(row);
            kit.Cylinder({x, y, -4.6f}, {x, y, 4.6f}, 0.3f, palette::kTimber * (row % 2 ? 0.9f : 1),
                         10);
        }
    // The top row's centres are at 1.34 m and its crown at 1.64 m, so these bars pass just above
    // it.
    for (float z : {-3.0f, 3.0f})
        kit.Bar({-1.3f, 1.7f, z}, {1.3f, 1.7f, z}, 0.06f, palette::kIronBlack);
    KitObject(&root.transform(), "Logs", kit);
}

// A crate on a wheeled trolley that rolls into a van; `band` marks what it holds.
void Crate(GameObject& root, Color body, Color band, float height) {
    MeshKit kit;
    kit.Box({0, 0.25f, 0}, {1.6f, 0.12f, 1.6f}, kMachineGrey);
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.6f, 0.6f})
            kit.Cylinder({x - 0.06f, 0.14f, z}, {x + 0.06f, 0.14f, z}, 0.14f, palette::kRubber, 10);
    // The trolley deck's top is at 0.31 m, and adding half the height keeps the crate standing on
    // it whatever its size: a height of 1.5 spans 0.31 to 1.81 m.
    kit.Box({0, 0.31f + height / 2, 0}, {1.4f, height, 1.4f}, body);
    // The band is 0.04 m wider than the crate, so it stands 0.02 m proud on each side and its
    // faces do not coincide with the crate's.
    kit.Box({0, 0.31f + height * 0.7f, 0}, {1.44f, 0.16f, 1.44f}, band);
    KitObject(&root.transform(), "Crate", kit);
}

// A person: legs and arms as children that swing as they walk.
void Passenger(GameObject& root, Color coat, Color trousers, Color hair) {
    MeshKit body;
    body.Box({0, 1.2f, 0}, {0.46f, 0.62f, 0.26f}, coat);
    body.Sphere({0, 1.7f, 0}, 0.15f, Color::FromRgba8(232, 190, 160), 10);
    // The hair is a slightly larger sphere moved up and towards -z, so it covers the crown and
    // leaves the lower face showing on the +z side.
    body.Sphere({0, 1.76f, -0.02f}, 0.155f, hair, 10);
    body.Box({0.18f, 1.05f, -0.2f}, {0.12f, 0.3f, 0.28f}, Color::FromRgba8(80, 60, 44));  // bag
    KitObject(&root.transform(), "Body", body);
    for (const auto& [name, x, arm] :
         {std::tuple{names::kLegL, -0.11f, false}, std::tuple{names::kLegR, 0.11f, false},
          std::tuple{names::kArmL, -0.29f, true}, std::tuple{names::kArmR, 0.29f, true}}) {
        // The limb object is an empty pivot at hip or shoulder height, and its mesh hangs below as
        // a child, so turning the limb swings it from the top. A leg reaches from 0.9 m down to 0,
        // an arm from 1.46 to 0.9 m.
        GameObject* limb = engine::CreateGameObject(name, &root.transform());
        limb->transform().SetLocalPosition({x, arm ? 1.46f : 0.9f, 0});
        MeshKit kit;
        kit.Box({0, arm ? -0.28f : -0.45f, 0}, {arm ? 0.1f : 0.15f, arm ? 0.56f : 0.9f, 0.15f},
                arm ? coat : trousers);
        KitObject(&limb->transform(), "Mesh", kit);
    }
    root.AddComponent<PassengerController>();
}

}  // namespace

void RegisterCargoTemplates() {
    namespace Templates = engine::Templates;
    // Made only to read its default names and attached to no object; changing those defaults
    // renames the templates registered here too.
    const GoodsController names;
    Templates::Register(names.screwConveyorTemplate, ScrewConveyor);
    Templates::Register(names.craneTemplate, Crane);
    // Order matters: entry i is registered under conveyorParticles[i], each with its colour and
    // particle size.
    const std::array<std::pair<Color, float>, 4> pours{{{kCorn, 0.16f},
                                                        {palette::kCoal, 0.2f},
                                                        {kGold, 0.12f},
                                                        {Color{0.1f, 0.08f, 0.05f, 0.8f}, 0.22f}}};
    // The lambda copies its entry because a template may be built after this function has
    // returned, when a reference into the local array would dangle. The loops below do the same.
    for (size_t i = 0; i < pours.size(); ++i)
        Templates::Register(names.conveyorParticles[i], [c = pours[i]](GameObject& root) {
            // Emitting down: the system's axis is its local +y.
            root.transform().SetLocalRotation(engine::Quaternion::Euler(180, 0, 0));
            Pour(root, c.first, c.second);
        });
    // The same order as the first three pours; the fourth, a dark translucent stream, gets no
    // heap.
    const std::array<Color, 3> heaps{kCorn, palette::kCoal, kGold};
    for (size_t i = 0; i < heaps.size(); ++i)
        Templates::Register(names.wagonLoads[i],
                            [c = heaps[i]](GameObject& root) { Heap(root, c); });
    Templates::Register(names.craneItems[0], CraneFruit);
    Templates::Register(names.craneItems[1], CraneProducts);
    Templates::Register(names.craneItems[2], CraneLogs);
    Templates::Register(names.closedItems[0],
                        [](GameObject& root) { Crate(root, kSteelBlue, kGold, 1.0f); });
    Templates::Register(names.closedItems[1], [](GameObject& root) {
        Crate(root, kCrateWood, Color::FromRgba8(90, 130, 60), 1.5f);
    });
    Templates::Register(names.closedItems[2], [](GameObject& root) {
        Crate(root, Color::FromRgba8(210, 212, 216), Color::FromRgba8(60, 120, 200), 1.2f);
    });
    // An empty builder still makes the name resolve, to an object with nothing added.
    Templates::Register(names.waypointMarker, [](GameObject&) {});
    // Each row is coat, trousers, hair, the order in which Passenger takes them.
    const std::array<std::array<Color, 3>, 4> people{{
        {Color::FromRgba8(40, 70, 130), Color::FromRgba8(50, 50, 60), Color::FromRgba8(60, 40, 30)},
        {Color::FromRgba8(170, 50, 50), Color::FromRgba8(40, 40, 48),
         Color::FromRgba8(200, 160, 90)},
        {Color::FromRgba8(70, 120, 80), Color::FromRgba8(90, 80, 70), Color::FromRgba8(30, 30, 30)},
        {Color::FromRgba8(200, 180, 150), Color::FromRgba8(60, 70, 90),
         Color::FromRgba8(120, 80, 50)},
    }};
    // Stops at the shorter of the two lists, so a passenger name beyond the four looks is not
    // registered here.
    for (size_t i = 0; i < people.size() && i < names.passengers.size(); ++i)
        Templates::Register(names.passengers[i], [c = people[i]](GameObject& root) {
            Passenger(root, c[0], c[1], c[2]);
        });
}

}  // namespace railmoor::cargo
