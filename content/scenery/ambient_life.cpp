#include "content/scenery/ambient_life.h"

#include <array>
#include <cmath>
#include <random>

#include "content/parts/body_kits.h"
#include "content/parts/palette.h"
#include "content/parts/station_props.h"
#include "content/stations/station_layout.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/world/npc_path.h"
#include "game/world/npc_path_follow.h"
#include "game/world/walk_cycle.h"

namespace railmoor::scenery {
namespace {

using engine::Color;
using engine::Vector3;

struct Clothes {
    Color coat, trousers, skin, hair;
};

// clang-format off
constexpr std::array<Clothes, 5> kPeople{{
    {Color::FromRgba8(180, 60, 52), Color::FromRgba8(48, 56, 82), Color::FromRgba8(226, 186, 152), Color::FromRgba8(62, 44, 30)},
    {Color::FromRgba8(62, 110, 160), Color::FromRgba8(70, 66, 60), Color::FromRgba8(170, 120, 86), Color::FromRgba8(30, 26, 24)},
    {Color::FromRgba8(226, 190, 80), Color::FromRgba8(40, 40, 44), Color::FromRgba8(236, 200, 170), Color::FromRgba8(170, 120, 60)},
    {Color::FromRgba8(78, 128, 86), Color::FromRgba8(120, 96, 70), Color::FromRgba8(120, 84, 60), Color::FromRgba8(20, 18, 18)},
    {Color::FromRgba8(210, 206, 198), Color::FromRgba8(60, 70, 96), Color::FromRgba8(214, 170, 136), Color::FromRgba8(200, 200, 196)},
}};
constexpr std::array<Color, 4> kCarPaint{{
    Color::FromRgba8(176, 30, 34), Color::FromRgba8(36, 74, 140), Color::FromRgba8(226, 222, 214), Color::FromRgba8(60, 120, 96),
}};
// clang-format on

std::string PersonPath(size_t i) {
    return "Ambient/Person" + std::to_string(i);
}
std::string CarPath(size_t i) {
    return "Ambient/Car" + std::to_string(i);
}
constexpr const char* kTruckPath = "Ambient/Truck";

// One limb hanging from its pivot (hip or shoulder) under the body, for the walk to swing.
engine::Transform* Limb(engine::GameObject& body, const char* name, const Vector3& pivot,
                        std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject* limb = engine::CreateGameObject(name, &body.transform());
    limb->transform().SetLocalPosition(pivot);
    engine::Material material;
    material.useVertexColor = true;
    material.smoothness = 0.35f;
    limb->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
    return &limb->transform();
}

// A figure 1.75 m tall standing on its origin, facing +z: the torso and head on "Body", and the
// legs and arms on pivots at the hips and shoulders, which its WalkCycle swings as it walks.
void BuildPerson(engine::GameObject& root, size_t i) {
    const Clothes& c = kPeople[i];
    engine::GameObject* body = engine::CreateGameObject("Body", &root.transform());
    parts::BodyKits kits{PersonPath(i)};
    parts::MeshKit& k = kits.paint;
    k.Box({0, 1.16f, 0}, {0.44f, 0.62f, 0.25f}, c.coat);
    k.Cylinder({0, 1.46f, 0}, {0, 1.54f, 0}, 0.06f, c.skin, 8);
    k.Sphere({0, 1.64f, 0}, 0.12f, c.skin, 10);
    k.Sphere({0, 1.69f, -0.02f}, 0.115f, c.hair, 10);
    kits.Attach(*body);

    auto* walk = root.AddComponent<WalkCycle>();
    walk->body = &body->transform();
    // Built hanging from the pivot: the sole of the foot meets the ground at the hip's height.
    auto leg =
        parts::SharedMesh(PersonPath(i) + " leg", [&c, hip = walk->legLength](parts::MeshKit& kit) {
            kit.Bar({0, 0, 0}, {0, 0.06f - hip, 0.02f}, 0.15f, c.trousers);
            kit.Box({0, 0.04f - hip, 0.07f}, {0.12f, 0.08f, 0.26f}, parts::palette::kRubber);
        });
    auto arm = parts::SharedMesh(PersonPath(i) + " arm", [&c](parts::MeshKit& kit) {
        kit.Bar({0, 0, 0}, {0, -0.52f, 0}, 0.1f, c.coat);
        kit.Sphere({0, -0.56f, 0}, 0.055f, c.skin, 6);
    });
    walk->leftLeg = Limb(*body, "LegLeft", {-0.1f, walk->legLength, 0}, leg);
    walk->rightLeg = Limb(*body, "LegRight", {0.1f, walk->legLength, 0}, leg);
    walk->leftArm = Limb(*body, "ArmLeft", {-0.27f, 1.42f, 0}, arm);
    walk->rightArm = Limb(*body, "ArmRight", {0.27f, 1.42f, 0}, arm);
}

// A saloon 4.2 m long on its origin, facing +z.
void BuildCar(engine::GameObject& root, size_t i) {
    parts::BodyKits kits{CarPath(i)};
    Color paint = kCarPaint[i];
    kits.paint.Box({0, 0.6f, 0}, {1.76f, 0.62f, 4.2f}, paint);
    kits.paint.Box({0, 1.12f, -0.25f}, {1.6f, 0.46f, 2.1f}, paint);
    kits.glass.Box({0, 1.12f, -0.25f}, {1.64f, 0.36f, 1.9f}, parts::palette::kGlass);
    for (float z : {-1.35f, 1.35f})
        kits.paint.Cylinder({-0.9f, 0.33f, z}, {0.9f, 0.33f, z}, 0.33f, parts::palette::kRubber,
                            12);
    for (float x : {-0.6f, 0.6f}) {
        kits.lamps.Box({x, 0.66f, 2.11f}, {0.3f, 0.14f, 0.04f}, parts::palette::kLampGlass);
        kits.paint.Box({x, 0.66f, -2.11f}, {0.3f, 0.14f, 0.04f}, parts::palette::kTailLamp);
    }
    kits.Attach(root);
}

// A delivery truck 7 m long: the cab ahead of a box body.
void BuildTruck(engine::GameObject& root) {
    parts::BodyKits kits{kTruckPath};
    const Color cab = Color::FromRgba8(214, 120, 40), body = Color::FromRgba8(232, 230, 222);
    kits.paint.Box({0, 0.75f, 0}, {2.2f, 0.3f, 6.8f}, parts::palette::kFrameBlack);
    kits.paint.Box({0, 1.45f, 2.55f}, {2.3f, 1.5f, 1.7f}, cab);
    kits.glass.Box({0, 1.75f, 3.3f}, {2.0f, 0.6f, 0.22f}, parts::palette::kGlass);
    kits.paint.Box({0, 2.0f, -0.9f}, {2.4f, 2.4f, 4.9f}, body);
    for (float z : {-2.4f, -1.3f, 2.4f})
        kits.paint.Cylinder({-1.1f, 0.45f, z}, {1.1f, 0.45f, z}, 0.45f, parts::palette::kRubber,
                            12);
    for (float x : {-0.8f, 0.8f})
        kits.lamps.Box({x, 1.0f, 3.42f}, {0.3f, 0.18f, 0.04f}, parts::palette::kLampGlass);
    kits.Attach(root);
}

Vector3 LoopPosition(const NPCPath& loop, size_t i) {
    return loop.listOfWayPoint[i]->transform().position();
}

}  // namespace

std::vector<std::string> AmbientTemplatePaths() {
    std::vector<std::string> paths;
    for (size_t i = 0; i < kPeople.size(); ++i)
        paths.push_back(PersonPath(i));
    for (size_t i = 0; i < kCarPaint.size(); ++i)
        paths.push_back(CarPath(i));
    paths.emplace_back(kTruckPath);
    return paths;
}

void RegisterAmbientTemplates() {
    for (size_t i = 0; i < kPeople.size(); ++i)
        engine::Templates::Register(PersonPath(i),
                                    [i](engine::GameObject& root) { BuildPerson(root, i); });
    for (size_t i = 0; i < kCarPaint.size(); ++i)
        engine::Templates::Register(CarPath(i),
                                    [i](engine::GameObject& root) { BuildCar(root, i); });
    engine::Templates::Register(kTruckPath, BuildTruck);
}

NPCPath& AddLoop(engine::Transform& parent, const std::string& name,
                 std::span<const LoopPoint> points) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent);
    for (const LoopPoint& p : points) {
        engine::GameObject* marker = engine::CreateGameObject("WayPoint", &object->transform());
        marker->transform().SetLocalPosition(p.position);
        auto* point = marker->AddComponent<WayPoint>();
        point->isPausePoint = p.pause > 0;
        point->pauseTime = p.pause;
    }
    auto* loop = object->AddComponent<NPCPath>();
    loop->CollectChildWayPoints();
    return *loop;
}

void AddFollower(NPCPath& loop, const FollowerSpec& spec) {
    const size_t count = loop.listOfWayPoint.size();
    if (count < 2)
        return;
    // The loop's sides, to find the one `along` falls on.
    float total = 0;
    for (size_t i = 0; i < count; ++i)
        total += (LoopPosition(loop, (i + 1) % count) - LoopPosition(loop, i)).Magnitude();
    float left = std::fmod(std::max(spec.along, 0.0f), 1.0f) * total;
    size_t side = 0;
    for (; side + 1 < count; ++side) {
        float length = (LoopPosition(loop, side + 1) - LoopPosition(loop, side)).Magnitude();
        if (left < length)
            break;
        left -= length;
    }
    Vector3 from = LoopPosition(loop, side), to = LoopPosition(loop, (side + 1) % count);
    Vector3 direction = (to - from).Normalized();
    Vector3 at = from + direction * left;
    int target = static_cast<int>(spec.reverse ? side : (side + 1) % count);
    Vector3 heading = spec.reverse ? direction * -1.0f : direction;

    engine::GameObject* object =
        engine::Templates::Instantiate(spec.templatePath, loop.transform().parent());
    if (!object)
        return;
    object->transform().SetPositionAndRotation(at, engine::Quaternion::LookRotation(heading));
    auto* follow = object->AddComponent<NPCPathFollow>();
    follow->npcPath = &loop;
    follow->speed = spec.speed;
    follow->startWayPoint = target;
    follow->reverse = spec.reverse;
    follow->smooth = true;
    follow->rotationSpeed = spec.speed > 3 ? 3.0f : 6.0f;
    follow->wayPointArrivedDistance = spec.speed > 3 ? 1.2f : 0.4f;
}

namespace {

// Where the town's road runs, in the station's frame: beyond the forecourt's buildings, along
// the line, with a pavement on its far side.
constexpr float kRoadWest = 38.4f, kRoadEast = 45.6f, kRoadSouth = -84, kRoadNorth = 104;
constexpr float kPavementEast = kRoadEast + 2;
constexpr float kAsphaltTop = stations::kGroundY + 0.08f;
constexpr float kPavementTop = stations::kGroundY + 0.2f;
constexpr float kUpStopLine = 8, kDownStopLine = -58;

void AddRoad(engine::Transform& parent) {
    engine::GameObject* road = engine::CreateGameObject("Road", &parent);
    parts::BodyKits kits{"Ambient/Road"};
    const float length = kRoadNorth - kRoadSouth, middle = (kRoadNorth + kRoadSouth) / 2;
    const float centre = (kRoadWest + kRoadEast) / 2;
    kits.paint.Box({centre, kAsphaltTop - 0.04f, middle}, {kRoadEast - kRoadWest, 0.08f, length},
                   Color::FromRgba8(62, 64, 68));
    for (float z = kRoadSouth + 12; z < kRoadNorth - 12; z += 6)
        kits.paint.Box({centre, kAsphaltTop + 0.005f, z}, {0.14f, 0.01f, 3},
                       Color::FromRgba8(236, 232, 220));
    // Stop lines where the traffic waits.
    kits.paint.Box({kRoadWest + 1.6f, kAsphaltTop + 0.005f, kUpStopLine + 1.2f}, {3, 0.01f, 0.3f},
                   Color::FromRgba8(236, 232, 220));
    kits.paint.Box({kRoadEast - 1.6f, kAsphaltTop + 0.005f, kDownStopLine - 1.2f}, {3, 0.01f, 0.3f},
                   Color::FromRgba8(236, 232, 220));
    kits.paint.Box({(kRoadEast + kPavementEast) / 2, kPavementTop - 0.1f, middle},
                   {kPavementEast - kRoadEast, 0.2f, length}, parts::palette::kConcrete);
    kits.Attach(*road);
}

void AddWalkers(NPCPath& loop, int count, unsigned seed, std::mt19937& random) {
    std::uniform_real_distribution<float> pace(1.1f, 1.5f);
    for (int i = 0; i < count; ++i)
        AddFollower(loop,
                    {PersonPath((seed + static_cast<unsigned>(i)) % kPeople.size()), pace(random),
                     i % 2 == 1, (static_cast<float>(i) + 0.3f) / static_cast<float>(count)});
}

}  // namespace

void AddTownLife(engine::Transform& station, CityAnbient region, unsigned seed) {
    engine::GameObject* life = engine::CreateGameObject("TownLife", &station);
    std::mt19937 random(seed);
    const bool cold = region == CityAnbient::snow;
    const float top = parts::kPlatformHeight;
    // The platform: an outer lane between the edge line and the canopy posts, an inner one
    // between the posts and the benches; people stop to wait for trains along the way.
    const std::array<LoopPoint, 10> platform{{
        {{3.3f, top, -160}},
        {{3.3f, top, -132}, 5},
        {{3.3f, top, -50}, 3},
        {{3.3f, top, 40}},
        {{3.3f, top, 150}},
        {{6.6f, top, 150}},
        {{6.6f, top, 96}, 3},
        {{6.6f, top, -10}},
        {{6.6f, top, -118}, 4},
        {{6.6f, top, -160}},
    }};
    AddWalkers(AddLoop(life->transform(), "PlatformWalk", platform), cold ? 9 : 12, seed, random);
    // The square between the hotel and the goods shed, where people stop to talk.
    const float paving = stations::kGroundY + 0.06f;
    const std::array<LoopPoint, 4> square{{
        {{23, paving, 25}},
        {{35, paving, 25}, 4},
        {{35, paving, 37}},
        {{23, paving, 37}, 3},
    }};
    AddWalkers(AddLoop(life->transform(), "SquareWalk", square), 3, seed + 2, random);
    // Both ways along the pavement beyond the road.
    const std::array<LoopPoint, 4> pavement{{
        {{kRoadEast + 0.6f, kPavementTop, kRoadSouth + 2}},
        {{kRoadEast + 0.6f, kPavementTop, kRoadNorth - 2}},
        {{kPavementEast - 0.6f, kPavementTop, kRoadNorth - 2}},
        {{kPavementEast - 0.6f, kPavementTop, kRoadSouth + 2}},
    }};
    AddWalkers(AddLoop(life->transform(), "PavementWalk", pavement), cold ? 4 : 6, seed + 4,
               random);

    AddRoad(life->transform());
    // Two lanes, driven on the right as the picture shows them, turning round at each end. A
    // vehicle waits when a pause point becomes its target, so each stop line lies just past
    // the point before one.
    const float up = kRoadWest + 1.6f, down = kRoadEast - 1.6f, mid = (up + down) / 2;
    const std::array<LoopPoint, 12> road{{
        {{up, kAsphaltTop, -72}},
        {{up, kAsphaltTop, kUpStopLine - 1.5f}},
        {{up, kAsphaltTop, kUpStopLine + 1}, 2.5f},
        {{up, kAsphaltTop, 94}},
        {{up + 0.7f, kAsphaltTop, 99}},
        {{mid, kAsphaltTop, 100.5f}},
        {{down - 0.7f, kAsphaltTop, 99}},
        {{down, kAsphaltTop, 94}},
        {{down, kAsphaltTop, kDownStopLine + 1.5f}},
        {{down, kAsphaltTop, kDownStopLine - 1}, 3},
        {{down - 0.7f, kAsphaltTop, -77}},
        {{up + 0.7f, kAsphaltTop, -77}},
    }};
    // Each vehicle has its own copy of the loop, so that one waiting at a stop line does not
    // wave the next one through it.
    const std::array<std::string, 5> vehicles{
        CarPath(seed % kCarPaint.size()), CarPath((seed + 1) % kCarPaint.size()), kTruckPath,
        CarPath((seed + 2) % kCarPaint.size()), CarPath((seed + 3) % kCarPaint.size())};
    for (size_t i = 0; i < vehicles.size(); ++i) {
        NPCPath& lane = AddLoop(life->transform(), "Road" + std::to_string(i), road);
        AddFollower(lane, {vehicles[i], 7, false,
                           static_cast<float>(i) / static_cast<float>(vehicles.size()) + 0.05f});
    }
}

}  // namespace railmoor::scenery
