// A transform's world rotation is kept between calls; whatever turns or reparents, it stays
// bit for bit the product of the local rotations up the chain.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

Quaternion ChainProduct(const Transform& t) {
    return t.parent() ? ChainProduct(*t.parent()) * t.localRotation() : t.localRotation();
}

TEST(WorldRotationTest, StaysTheProductOfTheChainThroughEveryTurnAndReparenting) {
    Runtime runtime;
    std::vector<Transform*> nodes;
    std::mt19937 random(99);
    std::uniform_real_distribution<float> angle(-180, 180);
    auto pick = [&] { return nodes[random() % nodes.size()]; };
    auto turn = [&] { return Quaternion::Euler(angle(random), angle(random), angle(random)); };
    for (int i = 0; i < 3; ++i)
        nodes.push_back(&CreateGameObject("Root" + std::to_string(i))->transform());
    int mismatches = 0;
    for (int step = 0; step < 4000; ++step) {
        Transform* t = pick();
        switch (random() % 7) {
            case 0:
                nodes.push_back(&CreateGameObject("Child", t)->transform());
                break;
            case 1:
                t->SetLocalRotation(turn());
                break;
            case 2:
                t->SetRotation(turn());
                break;
            case 3:
                t->Rotate({angle(random), 0, 5});
                break;
            case 4:
                t->SetParent(random() % 4 == 0 ? nullptr : pick(), random() % 2 == 0);
                break;
            case 5:
                t->LookAt(pick()->position() + Vector3{1, 2, 3});
                break;
            default:
                t->SetLocalEulerAngles({angle(random), 10, 0});
        }
        // Read some world rotations between changes, so that stale and kept values mix.
        for (int k = 0; k < 3; ++k)
            pick()->rotation();
        for (const Transform* node : nodes)
            mismatches += node->rotation() != ChainProduct(*node);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(nodes.size(), 400u);
}

}  // namespace
