/*
 * Checks how trigger colliders report overlaps: which components hear of an enter or exit, and in
 * which situations nothing is said. The fixture builds one trigger cube carrying two logs; a test
 * adds a visitor, moves it with Drive or just steps the physics, and compares the kinds of entry
 * in the logs with what it expects. Logs are attached before the steps they are meant to witness,
 * and entries are read after stepping.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_test_support.h"

using namespace engine;
using namespace physics_test;

namespace {

class TriggerTest : public PhysicsTest {
  public:
    // A 2 m trigger cube at the origin with two recording components.
    void SetUp() override {
        zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->isTrigger = true;
        // Two logs on the same object show that a callback reaches each of them and not just the
        // first component found.
        zone_logs[0] = zone->gameObject().AddComponent<ContactLog>();
        zone_logs[1] = zone->gameObject().AddComponent<ContactLog>();
    }
    // Moves `object` by `step` per frame for `frames` frames.
    void Drive(GameObject& object, const Vector3& step, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moving first and stepping afterwards gives each position its own physics step. At
            // 0.25 per frame a visitor cannot jump over the 2 m zone between two steps.
            object.transform().Translate(step);
            Steps(1);
        }
    }
    BoxCollider* zone = nullptr;
    ContactLog* zone_logs[2] = {};
};

TEST_F(TriggerTest, EnterAndExitReachEveryComponentOfBothObjectsOnce) {
    struct Case {
        const char* name;
        std::function<Collider*(TriggerTest&)> make;  // the visitor, starting left of the zone
        Vector3 step;
        int frames;
    };
    const Case cases[] = {
        {"kinematic body driven through",
         [](TriggerTest& t) {
             // From x = -5, 40 frames of 0.25 end at x = 5. The 1 m box touches the zone at x =
             // -1.5 and leaves it at x = 1.5, so both events fall well inside the drive.
             return t.BodyBox("Train", {-5, 0, 0}, {1, 1, 1}, true)->GetComponent<Collider>();
         },
         {0.25f, 0, 0},
         40},
        {"dynamic body falling through",
         [](TriggerTest& t) {
             // The zero step leaves the movement to gravity; Drive then just runs 60 physics
             // steps.
             Rigidbody* rock = t.BodyBox("Rock", {0, 4, 0}, {0.5f, 0.5f, 0.5f});
             return rock->GetComponent<Collider>();
         },
         {0, 0, 0},
         60},
        {"trigger riding a body past static geometry",
         [](TriggerTest& t) {
             t.zone->isTrigger = false;  // the zone is now the mail bag
             // Here the moving side carries the trigger, on a child of the body, and the solid
             // zone without a body must still hear of it.
             Rigidbody* train = t.BodyBox("Train", {-5, 0, 0}, {1, 1, 1}, true);
             GameObject* hook = CreateGameObject("Hook", &train->transform());
             auto* volume = hook->AddComponent<SphereCollider>();
             volume->isTrigger = true;
             return static_cast<Collider*>(volume);
         },
         {0.25f, 0, 0},
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ContactLog* log : zone_logs)
            log->entries.clear();
        Collider* visitor = c.make(*this);
        auto* visitor_log = visitor->gameObject().AddComponent<ContactLog>();
        // The visitor can be a child, as the hook is, so the root is what gets moved and the body
        // comes along.
        Drive(visitor->transform().root().gameObject(), c.step, c.frames);

        const std::vector<std::string> once{"enter", "exit"};
        EXPECT_EQ(visitor_log->Kinds(), once);
        for (ContactLog* log : zone_logs) {
            // A wrong count ends the test here, so the indexed reads below have entries to look
            // at.
            ASSERT_EQ(log->Kinds(), once);
            EXPECT_EQ(log->entries[0].other, visitor);
            EXPECT_EQ(log->entries[1].other, visitor);
        }
        EXPECT_EQ(visitor_log->entries[0].other, zone);
        // Destroying the root removes the train together with its hook. The zone gets its flag
        // back because the third case clears it.
        DestroyImmediate(&visitor->transform().root().gameObject());
        zone->isTrigger = true;
        Steps(1);
    }
}

TEST_F(TriggerTest, StaticGeometryInsideATriggerIsNotReported) {
    // Rock lies wholly inside the zone, but neither of the two has a Rigidbody, so the pair stays
    // unreported.
    Box("Rock", {0, 0, 0}, {1, 1, 1});
    Steps(5);
    EXPECT_TRUE(zone_logs[0]->entries.empty());
}

TEST_F(TriggerTest, TheBodysObjectHearsOfItsChildColliders) {
    Rigidbody* train = BodyBox("Train", {-5, 0, 0}, {0.1f, 0.1f, 0.1f}, true);
    auto* train_log = train->gameObject().AddComponent<ContactLog>();
    GameObject* nose = CreateGameObject("Nose", &train->transform());
    // With the nose 1 m ahead, 12 frames bring the root to x = -2 and the nose to x = -1, right on
    // the zone's face. The root's own 0.1 m box ends at x = -1.95, so the enter must come from the
    // nose.
    nose->transform().SetLocalPosition({1, 0, 0});
    Collider* nose_box = nose->AddComponent<BoxCollider>();
    Drive(train->gameObject(), {0.25f, 0, 0}, 12);  // the nose reaches the zone, the root not
    ASSERT_EQ(train_log->Kinds(), std::vector<std::string>{"enter"});
    // The zone is told which collider touched it, not the box on the body's own object.
    EXPECT_EQ(zone_logs[0]->entries[0].other, nose_box);
}

TEST_F(TriggerTest, ADisabledVisitorDropsOutSilentlyAndEntersAgainWhenBack) {
    Rigidbody* train = BodyBox("Train", {0, 0, 0}, {1, 1, 1}, true);
    Collider* box = train->GetComponent<Collider>();
    Steps(2);
    ASSERT_EQ(zone_logs[0]->Kinds(), std::vector<std::string>{"enter"});
    // Disabling ends the overlap without an exit, so a component that counts visitors as enters
    // minus exits would be left one too high after this.
    box->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(zone_logs[0]->Kinds(), std::vector<std::string>{"enter"}) << "no exit";
    box->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(zone_logs[0]->Kinds(), (std::vector<std::string>{"enter", "enter"}));
}

TEST_F(TriggerTest, IgnoredLayersDoNotMeet) {
    Rigidbody* train = BodyBox("Train", {0, 0, 0}, {1, 1, 1}, true);
    train->gameObject().SetLayer(12);
    Physics::IgnoreLayerCollision(0, 12);
    // Set as (0, 12) and asked as (12, 0): the order of the two layers must not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 0));
    Steps(3);
    EXPECT_TRUE(zone_logs[0]->entries.empty());
    Physics::IgnoreLayerCollision(0, 12, false);
    Steps(2);
    EXPECT_EQ(zone_logs[0]->Kinds(), std::vector<std::string>{"enter"}) << "already overlapping";
    // Unlike a disabled collider, one that moves to an ignored layer does leave with an exit.
    train->gameObject().SetLayer(13);
    Physics::IgnoreLayerCollision(0, 13);
    Steps(2);
    EXPECT_EQ(zone_logs[0]->Kinds(), (std::vector<std::string>{"enter", "exit"}))
        << "moved to an ignored layer";
}

// What the mail hook does: on entering, the caught object is put under the catcher.
class Catcher : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        // The parent changes while trigger events are being reported, so the hierarchy may not be
        // assumed fixed during a callback.
        if (other.gameObject().CompareTag("Post"))
            other.transform().SetParent(&transform());
    }
};

TEST_F(TriggerTest, StaticGeometryPutUnderAMovingObjectFollowsIt) {
    zone->isTrigger = false;
    zone->gameObject().SetTag("Post");
    Rigidbody* train = BodyBox("Train", {-5, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
    GameObject* hook = CreateGameObject("Hook", &train->transform());
    hook->AddComponent<SphereCollider>()->isTrigger = true;
    hook->AddComponent<Catcher>();
    // 20 frames of 0.25 take the train from x = -5 to 0, into the zone, which the Catcher then
    // hangs under the hook. The next 20 frames of 1 along z must carry it to z = 20.
    Drive(train->gameObject(), {0.25f, 0, 0}, 20);
    ASSERT_EQ(zone->transform().parent(), &hook->transform());
    Drive(train->gameObject(), {0, 0, 1}, 20);
    Steps(1);
    RaycastHit hit;
    // The ray starts 10 above the zone's transform and ends 10 below it. A collision shape left
    // behind at z = 0 would be missed, so a hit shows that shape and transform moved together.
    ASSERT_TRUE(Physics::Raycast(zone->transform().position() + Vector3{0, 10, 0}, Vector3::down,
                                 20, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, zone);
    EXPECT_NEAR(hit.point.z, 20, 1e-3f);
}

// Destroys its own object at once when anything enters.
class SelfDestruct : public Component {
  public:
    void OnTriggerEnter(Collider&) override { DestroyImmediate(&gameObject()); }
};

TEST_F(TriggerTest, AnObjectMayDestroyItselfFromItsCallback) {
    Rigidbody* train = BodyBox("Train", {0, 0, 0}, {1, 1, 1}, true);
    train->gameObject().AddComponent<SelfDestruct>();
    train->gameObject().AddComponent<ContactLog>();  // gone before its turn comes
    Steps(3);
    EXPECT_EQ(GameObject::Find("Train"), nullptr);
    // Zero is accepted as well as one, since the train may be gone before the zone's turn to be
    // told.
    EXPECT_LE(zone_logs[0]->Count("enter"), 1);
    EXPECT_EQ(zone_logs[0]->Count("exit"), 0) << "a destroyed visitor leaves silently";
}

}  // namespace
