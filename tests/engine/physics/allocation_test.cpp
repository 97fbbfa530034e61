// A warm physics step must not allocate: this program counts every allocation, Bullet's included.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/heightfield_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_test_support.h"

namespace {
long g_allocations = 0;

void* CountedAlloc(size_t size) {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void Free(void* p) {
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}

namespace {

using namespace engine;
using namespace physics_test;

// Counts trigger and collision calls without storing anything.
class Tally : public Component {
  public:
    int enters = 0, exits = 0, collisions = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++collisions; }
};

using AllocationTest = PhysicsTest;

TEST_F(AllocationTest, AWarmStepAllocatesNothing) {
    // Bullet's own allocations go through the same counter (both end in malloc and free).
    btAlignedAllocSetCustom(CountedAlloc, Free);

    GameObject* ground = CreateGameObject("Terrain");
    ground->transform().SetPosition({-40, 0, -40});
    std::vector<float> heights(33 * 33);
    for (size_t i = 0; i < heights.size(); ++i)
        heights[i] = 0.3f * std::sin(0.7f * static_cast<float>(i));
    ground->AddComponent<HeightfieldCollider>()->SetHeights(33, 33, heights, {2.5f, 2.5f});

    // A train of kinematic cars running round a circle through three trigger zones.
    std::vector<Rigidbody*> cars;
    for (int i = 0; i < 25; ++i)
        cars.push_back(BodyBox("Car", {0, 2, 0}, {2, 2, 4}, true));
    auto* tally = cars[0]->gameObject().AddComponent<Tally>();
    for (float angle : {0.0f, 2.1f, 4.2f}) {
        BoxCollider* zone = Box("Zone", {20 * std::sin(angle), 2, 20 * std::cos(angle)}, {6, 6, 6});
        zone->isTrigger = true;
    }
    // Something for the solver: a swinging weight and a crate that keeps being knocked about.
    Rigidbody* weight = BodyBox("Weight", {0, 8, 30}, {1, 1, 1});
    auto* hinge = weight->gameObject().AddComponent<HingeJoint>();
    hinge->anchor = {0, 2, 0};
    weight->SetVelocity({4, 0, 0});
    Rigidbody* crate = BodyBox("Crate", {20, 6, 0}, {1, 1, 1});
    crate->gameObject().AddComponent<Tally>();

    PhysicsWorld& world = Physics::World();
    float t = 0;
    auto step = [&] {
        t += kDt;
        for (size_t i = 0; i < cars.size(); ++i) {
            float a = 0.5f * t - 0.22f * static_cast<float>(i);
            cars[i]->transform().SetPositionAndRotation(
                {20 * std::sin(a), 2, 20 * std::cos(a)},
                Quaternion::Euler(0, a * Mathf::Rad2Deg + 90, 0));
        }
        if (crate->IsSleeping())
            crate->AddForce({0, 60, 0}, ForceMode::VelocityChange);
        world.Step(kDt);
    };
    for (int i = 0; i < 1000; ++i)
        step();  // every pair seen once: enough room reserved
    ASSERT_GT(tally->exits, 2);

    long before = g_allocations;
    std::vector<float> probe(16);  // the counter sees allocations
    ASSERT_EQ(g_allocations - before, 1);
    int enters = tally->enters;
    before = g_allocations;
    for (int i = 0; i < 500; ++i)
        step();
    EXPECT_EQ(g_allocations - before, 0);
    EXPECT_GT(tally->enters, enters) << "triggers kept firing while counted";
}

}  // namespace
