/*
 * Checks what happens when a convoy leaves the track. DropConvoy on the locomotive calls a
 * handler, which creates a ConvoyWreck and throws the vehicles into it: they become free bodies
 * joined by breakable hinges under a stronger global gravity. Later the wreck calls respawn once
 * and puts normal gravity back. Tests that build several convoys destroy the root and run a frame
 * between rounds, so that one round's wreck does not reach into the next.
 */
#include "game/track/convoy_wreck.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/hinge_joint.h"
#include "tests/game/derail/test_convoy.h"

namespace railmoor::derail_testing {
namespace {

class ConvoyWreckTest : public TestConvoy {
  protected:
    // Drops the convoy the way a tipping vehicle does, with a wreck whose respawn is counted.
    ConvoyWreck& Drop(engine::GameObject& origin) {
        // Has to be installed before DropConvoy, which calls it before returning; the returned
        // reference is the wreck created here. respawn is set before Throw so that it is in place
        // once the wreck is running.
        e->onDropConvoy = [this](VortTrainEngine& locomotive, engine::GameObject& tipped) {
            wreck = root->AddComponent<ConvoyWreck>();
            wreck->respawn = [this] { ++respawns; };
            wreck->Throw(locomotive, tipped);
            ++drops;
        };
        e->DropConvoy(origin);
        return *wreck;
    }

    // Belongs to root, so it no longer points at a live component after root is destroyed, until
    // the next Drop sets it again.
    ConvoyWreck* wreck = nullptr;
    int drops = 0;
    int respawns = 0;
};

TEST_F(ConvoyWreckTest, EveryVehicleFallsFreeCoupledToTheNextByABreakableHinge) {
    // A convoy of n wagons has n + 1 vehicles and so n hinges; with 0 wagons the locomotive falls
    // alone and no hinge is made.
    for (int wagons : {0, 1, 4}) {
        SCOPED_TRACE(wagons);
        Build(wagons);
        e->speed = 20;
        Drop(*Vehicles()[0]);
        EXPECT_FALSE(e->IsEnabled());
        EXPECT_EQ(wreck->couplings(), wagons);
        for (engine::GameObject* vehicle : Vehicles()) {
            auto* body = vehicle->GetComponent<engine::Rigidbody>();
            EXPECT_FALSE(body->isKinematic()) << vehicle->name();
            EXPECT_TRUE(body->useGravity());
            EXPECT_FLOAT_EQ(body->drag(), ConvoyWreck::kDrag);
            EXPECT_TRUE(vehicle->transform().Find("Colliders")->gameObject().activeSelf());
            if (auto* wagon = vehicle->GetComponent<TrainJoint>()) {
                EXPECT_FALSE(wagon->IsEnabled());
            }
        }
        std::vector<engine::HingeJoint*> hinges =
            root->GetComponentsInChildren<engine::HingeJoint>();
        ASSERT_EQ(hinges.size(), static_cast<size_t>(wagons));
        for (size_t i = 0; i < hinges.size(); ++i) {
            // Each hinge sits 1 m inside the back of its vehicle and holds the one behind.
            EXPECT_EQ(&hinges[i]->gameObject(), Vehicles()[i]);
            EXPECT_EQ(hinges[i]->connectedBody(),
                      Vehicles()[i + 1]->GetComponent<engine::Rigidbody>());
            EXPECT_FLOAT_EQ(hinges[i]->anchor.z, 1 - kLength / 2);
            // The strength is checked as a range, 1 to 50 units, rather than as one value.
            EXPECT_GE(hinges[i]->breakForce, ConvoyWreck::kBreakForceUnit);
            EXPECT_LE(hinges[i]->breakForce, 50 * ConvoyWreck::kBreakForceUnit);
        }
        EXPECT_EQ(engine::Physics::gravity(), ConvoyWreck::kWreckGravity);
        EXPECT_TRUE(wreck->crashSound()->isPlaying());
        // Gravity is a global physics setting, so it must return to normal when a wreck is
        // destroyed before its respawn, or the next convoy would be built under the wreck's pull.
        engine::Destroy(root);
        runtime.Frame(0);
        EXPECT_EQ(engine::Physics::gravity(), normalGravity) << "the wreck's pull goes with it";
    }
}

TEST_F(ConvoyWreckTest, TheWreckMovesOnTheWayTheConvoyRanWhicheverWayItFaced) {
    struct Case {
        float speed;
        int32_t direction;
        float alongZ;  // expected velocity along the locomotive's facing (+z)
    };
    // The expected velocity is speed times direction: -15 with direction -1 gives 15, the same as
    // 15 with 1, while 8 with -1 gives -8. It is read right after the drop, before any step can
    // change it.
    for (Case c : {Case{15, 1, 15}, Case{-15, -1, 15}, Case{-6, 1, -6}, Case{8, -1, -8}}) {
        SCOPED_TRACE(c.speed * static_cast<float>(c.direction));
        Build(1);
        e->speed = c.speed;
        e->movementDirection = c.direction;
        Drop(*Vehicles()[1]);
        for (engine::GameObject* vehicle : Vehicles())
            EXPECT_NEAR(vehicle->GetComponent<engine::Rigidbody>()->velocity().z, c.alongZ, 1e-3f);
        engine::Destroy(root);
        runtime.Frame(0);
    }
}

TEST_F(ConvoyWreckTest, TheTippedVehicleSpinsHarderTheFasterItRanAndOntoItsLean) {
    Build(0);
    engine::GameObject& locomotive = *Vehicles()[0];
    auto spinAt = [&](float speed, float lean) {
        // Up in the air, where nothing but the spin turns it.
        locomotive.transform().SetPositionAndRotation({0, 50, 0},
                                                      engine::Quaternion::Euler(0, 0, lean));
        auto* body = locomotive.GetComponent<engine::Rigidbody>();
        // The same body is used for each call, so it is freed to turn and its old spin cleared;
        // otherwise the previous result would add to the next one.
        body->SetIsKinematic(false);
        body->SetAngularVelocity(engine::Vector3::zero);
        ConvoyWreck::TipOver(*body, speed, 1);
        Run(0.02f);
        return body->angularVelocity();
    };
    engine::Vector3 slow = spinAt(10, 20);
    engine::Vector3 fast = spinAt(20, 20);
    // Doubling the speed from 10 to 20 gives 400 / 100 = 4 times the spin. At speed 100 the square
    // would be 10000, and there the cap kMaxSpin applies instead.
    EXPECT_NEAR(fast.Magnitude() / slow.Magnitude(), 4, 0.01f) << "the square of the speed";
    EXPECT_NEAR(slow.Magnitude(), 100 * ConvoyWreck::kSpinPerSpeedSquared, 0.01f);
    EXPECT_NEAR(spinAt(100, 20).Magnitude(), ConvoyWreck::kMaxSpin, 0.05f);
    // Leaning either way, the spin carries the lean on (the spin's z has the lean's sign).
    EXPECT_GT(spinAt(10, 20).z * 20, 0);
    EXPECT_GT(spinAt(10, -20).z * -20, 0);
}

TEST_F(ConvoyWreckTest, TheConvoyDropsOnceAndRespawnsFiveSecondsLaterWithNormalGravity) {
    Build(3);
    e->speed = 25;
    Drop(*Vehicles()[2]);
    // A second vehicle past the limit in the same step changes nothing.
    e->DropConvoy(*Vehicles()[3]);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(root->GetComponentsInChildren<ConvoyWreck>().size(), 1u);
    // Stops 0.1 s short of the delay; the following 0.2 s cross it. The last run of 6 s is longer
    // than the delay, so a respawn that repeated would be counted.
    Run(ConvoyWreck::kRespawnDelay - 0.1f);
    EXPECT_EQ(respawns, 0);
    EXPECT_EQ(engine::Physics::gravity(), ConvoyWreck::kWreckGravity);
    Run(0.2f);
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(engine::Physics::gravity(), normalGravity);
    Run(6);
    EXPECT_EQ(respawns, 1);
}

TEST_F(ConvoyWreckTest, ALightCouplingBreaksWhenTheWreckFallsAndAStrongOneHolds) {
    for (float unitsOfLoad : {0.05f, 1000.0f}) {
        SCOPED_TRACE(unitsOfLoad);
        Build(1);
        // The locomotive stays up on its track while the ground goes from under the wagon.
        Drop(*Vehicles()[0]);
        if (engine::GameObject* ground = engine::GameObject::Find("Ground"))
            engine::Destroy(ground);
        // Must come after Drop, which makes the vehicles non-kinematic. With the locomotive held
        // in place, the falling wagon pulls on the hinge.
        Vehicles()[0]->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* hinge = Vehicles()[0]->GetComponent<engine::HingeJoint>();
        // Replaces the strength chosen by the wreck, so the outcome is certain: 0.05 gives 60000
        // and breaks, 1000 gives 1.2 billion and holds.
        hinge->breakForce = unitsOfLoad * 40000 * 30;
        Run(1);
        // The hinge is looked up again because a broken one is removed from its object, which
        // leaves the earlier pointer unusable.
        EXPECT_EQ(Vehicles()[0]->GetComponent<engine::HingeJoint>() == nullptr, unitsOfLoad < 1);
        engine::Destroy(root);
        runtime.Frame(0);
    }
}

}  // namespace
}  // namespace railmoor::derail_testing
