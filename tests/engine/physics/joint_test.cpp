/*
 * Tests the hinge joint: when it breaks, which motion it allows, and what happens when its other
 * body is destroyed or the joint is disabled. The cases start from Hang, which builds the weight,
 * the optional hook, the joint and the listener and keeps them in the fixture's members. The tests
 * then step the world and read the weight's position and the number of breaks.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_test_support.h"

using namespace engine;
using namespace physics_test;

namespace {

// Counts "OnJointBreak" messages sent to its object.
class BreakListener : public Component {
  public:
    BreakListener() {
        // The break arrives as a message looked up by name, not as a virtual call, so the string
        // has to match exactly.
        RegisterMethod("OnJointBreak", [this] { ++breaks; });
    }
    int breaks = 0;
};

class JointTest : public PhysicsTest {
  protected:
    // A 10 kg weight hanging 1 m below a hinge: the hinge carries its weight, 98.1 N.
    void Hang(bool to_a_body, float break_force) {
        // The anchor is 1 m above the weight's centre in its own space, so it lies at (0, 10, 0),
        // exactly where the hook is placed.
        weight = BodyBox("Weight", {0, 9, 0}, {0.5f, 0.5f, 0.5f});
        weight->SetMass(10);
        if (to_a_body)
            hook = BodyBox("Hook", {0, 10, 0}, {0.2f, 0.2f, 0.2f}, true);
        joint = weight->gameObject().AddComponent<HingeJoint>();
        // Fields set after AddComponent, as code does it.
        joint->anchor = {0, 1, 0};
        joint->axis = {0, 0, 1};
        joint->breakForce = break_force;
        // A null hook ties the weight to the world, so hook must be null whenever to_a_body is
        // false.
        joint->SetConnectedBody(hook);
        listener = weight->gameObject().AddComponent<BreakListener>();
    }
    Rigidbody* weight = nullptr;
    Rigidbody* hook = nullptr;
    HingeJoint* joint = nullptr;
    BreakListener* listener = nullptr;
};

TEST_F(JointTest, BreaksAboveItsBreakForceAndHoldsBelow) {
    struct Case {
        bool to_a_body;
        float break_force;
        bool breaks;
    };
    // The load is 98.1 N, so a limit of 200 holds and one of 50 gives way.
    const Case cases[] = {
        {false, 200, false}, {false, 50, true}, {true, 200, false}, {true, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "to a body " << c.to_a_body << ", break force " << c.break_force);
        Hang(c.to_a_body, c.break_force);
        Steps(100);
        if (c.breaks) {
            EXPECT_EQ(listener->breaks, 1);
            EXPECT_EQ(weight->GetComponent<HingeJoint>(), nullptr) << "removed when it broke";
            // Two seconds of free fall are almost 20 m, far below the start at 9.
            EXPECT_LT(weight->transform().position().y, 0) << "fell away";
        } else {
            EXPECT_EQ(listener->breaks, 0);
            ASSERT_EQ(weight->GetComponent<HingeJoint>(), joint);
            EXPECT_FALSE(joint->broken());
            EXPECT_TRUE(Near(weight->transform().position(), {0, 9, 0}, 0.02f));
        }
        DestroyImmediate(&weight->gameObject());
        if (hook)
            DestroyImmediate(&hook->gameObject());
        // Hang passes hook on whatever to_a_body says, so a leftover pointer could tie a later
        // hinge to a destroyed body.
        hook = nullptr;
    }
}

TEST_F(JointTest, TurnsFreelyAboutItsAxisOnly) {
    Hang(false, Mathf::Infinity);
    weight->SetVelocity({3, 0, 0});  // swings about z, through the anchor at (0, 10, 0)
    // 50 N s on 10 kg would be 5 m/s, or 2 m along z in these 0.4 s, if the hinge gave way.
    weight->AddForce({0, 0, 50}, ForceMode::Impulse);  // the hinge resists along z
    Steps(20);
    Vector3 p = weight->transform().position();
    EXPECT_NEAR(Vector3::Distance(p, {0, 10, 0}), 1, 0.02f);
    EXPECT_GT(p.x, 0.3f);
    EXPECT_NEAR(p.z, 0, 0.02f);
}

TEST_F(JointTest, AJointWhoseBodyGoesHoldsOnToTheWorld) {
    Hang(true, Mathf::Infinity);
    Steps(5);
    // Takes away the joint's other body while the weight is hanging from it.
    DestroyImmediate(&hook->gameObject());
    hook = nullptr;
    EXPECT_EQ(joint->connectedBody(), nullptr);
    Steps(50);
    EXPECT_TRUE(Near(weight->transform().position(), {0, 9, 0}, 0.02f));
    EXPECT_EQ(listener->breaks, 0);
}

TEST_F(JointTest, ADisabledJointLetsGoUntilEnabledAgain) {
    Hang(false, Mathf::Infinity);
    Steps(5);
    joint->SetEnabled(false);
    Steps(10);
    EXPECT_LT(weight->transform().position().y, 8.9f) << "falls about 0.2 m in 0.2 s";
    // Put back and stopped before enabling, so the hinge takes hold with the weight where Hang
    // placed it.
    weight->transform().SetPosition({0, 9, 0});
    weight->SetVelocity(Vector3::zero);
    joint->SetEnabled(true);
    Steps(50);
    EXPECT_TRUE(Near(weight->transform().position(), {0, 9, 0}, 0.02f));
}

}  // namespace
