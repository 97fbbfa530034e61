#include <cmath>
#include <string>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "content/free_play/kit_object.h"
#include "content/free_play/scene_items.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "game/menus/railway_controller.h"

namespace railmoor {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int kPostsPerSide = 10;
// Where the locomotive's mail hook reaches when it is out: left of the engine, above the rail.
constexpr float kHookReach = 2.7f;
constexpr float kHookHeight = 2.9f;
// Where a bag hangs from its place, as the rails controller lays it.
const Vector3 kBagOffset{0, -3.85f, 10.42f};

bool Clear(const RailwayLayout& layout, float d) {
    auto inside = [d](float start, float length) {
        return d > start - 120 && d < start + length + 120;
    };
    for (const RailwayStation& s : layout.stations)
        if (inside(s.zoneStart, s.zoneLength))
            return false;
    for (const RailwaySpan& s : layout.tunnels)
        if (inside(s.startDistance, s.length))
            return false;
    for (const RailwaySpan& s : layout.bridges)
        if (inside(s.startDistance, s.length))
            return false;
    return true;
}

// One side's posts: `facing` is the running direction whose engines pass the bags on their left.
engine::GameObject* Side(engine::Scene& scene, const FreePlayWorld& world, const char* name,
                         int facing, std::vector<engine::GameObject*>& places) {
    engine::GameObject* side = scene.CreateObject(name);
    parts::MeshKit posts;
    const engine::Color pole = engine::Color::FromRgba8(80, 70, 60);
    float spacing = world.line.length() / kPostsPerSide;
    for (int i = 0; i < kPostsPerSide; ++i) {
        float d = spacing * (static_cast<float>(i) + 0.5f);
        // Step on past stations, tunnels and bridges.
        while (!Clear(world.world.layout, d) && d < spacing * static_cast<float>(i + 1))
            d += 20;
        if (!Clear(world.world.layout, d))
            continue;
        Vector3 travel = world.line.DirectionAt(d) * static_cast<float>(facing);
        Quaternion along = Quaternion::LookRotation(travel);
        Vector3 left = along * Vector3::left;
        Vector3 bag = world.line.PointAt(d) + left * kHookReach + Vector3::up * kHookHeight;
        engine::GameObject* place =
            engine::CreateGameObject(std::string(name) + "Place", &side->transform());
        place->transform().SetPositionAndRotation(bag - along * kBagOffset, along);
        places.push_back(place);
        // The post the bag hangs from, beyond the hook's sweep.
        Vector3 foot = bag - Vector3::up * (kHookHeight + 0.7f) + left * 1.2f;
        posts.Bar(foot, foot + Vector3::up * (kHookHeight + 1.4f), 0.18f, pole);
        posts.Bar(foot + Vector3::up * (kHookHeight + 1.3f), bag + Vector3::up * 0.6f, 0.1f, pole);
    }
    KitObject(&side->transform(), "Posts", posts);
    return side;
}

}  // namespace

RailwayController* BuildMailPosts(engine::Scene& scene, const FreePlayWorld& world) {
    auto* controller = scene.CreateObject("RailwayController")->AddComponent<RailwayController>();
    controller->BagToInstantiate = kMailBagTemplate;
    // Engines facing along the path (+1) pass the "right" rails on their left, and the others
    // the "left" rails.
    controller->railsRight = Side(scene, world, "RailsRight", 1, controller->railsRightChild);
    controller->railsLeft = Side(scene, world, "RailsLeft", -1, controller->railsLeftChild);
    controller->railsRight->SetActive(false);
    controller->railsLeft->SetActive(false);
    return controller;
}

}  // namespace railmoor
