/*
 * Drives DerailDetection through simulated crashes and hand-made Collision objects, and checks
 * what a derailment does to the couplings, sounds, camera and mission callbacks. The fixture turns
 * the path-bound convoy of TestConvoy into falling bodies, hangs the detection on the front car
 * and hands it lambdas that count calls in the fixture's own fields. A test that uses detection
 * calls BuildPhysical first, since the pointer is null until then. The BreakConvoy test skips that
 * step and builds bare tagged convoys of its own.
 */
#include "game/track/derail_detection.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/track/contact_points_tracer.h"
#include "tests/game/derail/test_convoy.h"

namespace railmoor::derail_testing {
namespace {

// A mission convoy: its cars physical from the start, each coupled to the one before by a joint
// on the rear car, falling onto the ground from a little height.
class MissionConvoyTest : public TestConvoy {
  protected:
    MissionConvoyTest() {
        engine::GameObject* eye = engine::CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        follow = eye->AddComponent<SmoothFollow3D>();
    }

    // The count includes the locomotive, so Build gets one less: 6 cars are a locomotive, five
    // wagons and five joints. Each car is raised by 2 from its resting height of 0.05, its
    // collider box is switched on and its body is handed over to gravity.
    void BuildPhysical(int cars) {
        Build(cars - 1);
        std::vector<engine::GameObject*> vehicles = Vehicles();
        for (size_t i = 0; i < vehicles.size(); ++i) {
            engine::GameObject& car = *vehicles[i];
            car.transform().SetPosition(car.transform().position() + engine::Vector3{0, 2, 0});
            car.transform().Find("Colliders")->gameObject().SetActive(true);
            auto* body = car.GetComponent<engine::Rigidbody>();
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            if (i > 0)
                car.AddComponent<engine::HingeJoint>()->SetConnectedBody(
                    vehicles[i - 1]->GetComponent<engine::Rigidbody>());
        }
        e->SetEnabled(false);
        // On the front car's body, which the collisions of its colliders reach.
        detection = vehicles[0]->AddComponent<DerailDetection>();
        detection->soundDerail = vehicles[0]->AddComponent<engine::AudioSource>();
        // This object becomes one more child of root, so a later Vehicles() call lists it after
        // the cars. The list used here was taken before it existed.
        detection->soundCrash = engine::CreateGameObject("Crash", &root->transform())
                                    ->AddComponent<engine::AudioSource>();
        for (engine::AudioSource* sound : {detection->soundDerail, detection->soundCrash})
            sound->clip = engine::AudioClip::Load("sounds/crash");
        detection->centerOfMass = &engine::CreateGameObject("CenterOfMass")->transform();
        // The lambda reads the field at each call, so a test can still flip inGamePlay after the
        // convoy is built.
        detection->inGamePlay = [this] { return inGamePlay; };
        detection->showMissionFailed = [this] { ++failedPanels; };
        detection->hideMessagePanels = [this] { ++hiddenPanels; };
        detection->quitToMenu = [this] { ++quits; };
        runtime.Frame(0);
    }

    int Joints() const {
        return static_cast<int>(root->GetComponentsInChildren<engine::HingeJoint>().size());
    }

    SmoothFollow3D* follow = nullptr;
    DerailDetection* detection = nullptr;
    bool inGamePlay = true;
    int failedPanels = 0, hiddenPanels = 0, quits = 0;
};

TEST_F(MissionConvoyTest, TheFirstHitInGamePlayWrecksTheMissionAndReturnsToTheMenu) {
    BuildPhysical(6);
    engine::LogCapture log;
    // Steps one frame at a time, for at most 2 simulated seconds, and stops on the frame that
    // derails. The checks below then see the state right after the hit, and the menu delay can be
    // measured from here.
    for (int i = 0; i < 100 && !detection->derailed; ++i)
        Run(0.02f);  // the convoy lands
    ASSERT_TRUE(detection->derailed);
    EXPECT_TRUE(detection->soundDerail->isPlaying());
    EXPECT_TRUE(detection->soundCrash->isPlaying());
    EXPECT_EQ(failedPanels, 1);
    EXPECT_LT(Joints(), 5) << "couplings broke";
    EXPECT_EQ(follow->target, detection->centerOfMass);
    EXPECT_FLOAT_EQ(follow->distance, DerailDetection::kWreckCameraDistance);
    EXPECT_FLOAT_EQ(follow->height, DerailDetection::kWreckCameraHeight);
    EXPECT_FLOAT_EQ(engine::Camera::main()->nearClipPlane, DerailDetection::kWreckNearPlane);
    // The fixture never assigns smoothFollow3D, so the detection has to find the camera's
    // component itself.
    EXPECT_EQ(detection->smoothFollow3D, follow);

    // The wreck camera circles: the followed point turns 20 degrees a second about its up.
    const engine::Vector3 before = detection->centerOfMass->forward();
    Run(1);
    const float turned = engine::Vector3::Angle(before, detection->centerOfMass->forward());
    EXPECT_NEAR(turned, DerailDetection::kWreckTurnRate, 3);

    // One second has passed since the derailment, so this ends 0.2 seconds before the delay runs
    // out and the next Run ends 0.2 seconds after it. The quit has to fall between the two.
    Run(DerailDetection::kBackToMenuDelay - 1.2f);
    EXPECT_EQ(quits, 0);
    Run(0.4f);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(hiddenPanels, 1);
    EXPECT_FALSE(detection->derailed);
    EXPECT_TRUE(log.Contains("BackToMainMenu"));
    EXPECT_EQ(failedPanels, 1) << "later hits only replay the crash sound";
}

TEST_F(MissionConvoyTest, OutsideGamePlayCollisionsAreIgnoredEntirely) {
    inGamePlay = false;
    BuildPhysical(3);
    Run(1.5f);
    EXPECT_FALSE(detection->derailed);
    EXPECT_FALSE(detection->soundCrash->isPlaying());
    EXPECT_FALSE(detection->soundDerail->isPlaying());
    EXPECT_EQ(Joints(), 2);
    EXPECT_EQ(failedPanels, 0);
}

// The convoy's own cars knocking together are no crash; a hit from anything else is.
TEST_F(MissionConvoyTest, OnlyHitsFromOutsideTheConvoyCount) {
    BuildPhysical(3);
    std::vector<engine::GameObject*> cars = Vehicles();
    engine::Collision own;
    own.collider = cars[1]->GetComponentInChildren<engine::Collider>(true);
    ASSERT_NE(own.collider, nullptr);
    detection->OnCollisionEnter(own);
    EXPECT_FALSE(detection->derailed);
    EXPECT_FALSE(detection->soundCrash->isPlaying());

    engine::Collision outside;
    outside.collider = engine::CreateGameObject("Rock")->AddComponent<engine::BoxCollider>();
    detection->OnCollisionEnter(outside);
    EXPECT_TRUE(detection->derailed);
    EXPECT_EQ(failedPanels, 1);
    detection->Derail();
    EXPECT_EQ(failedPanels, 1) << "once per convoy";
}

TEST_F(MissionConvoyTest, BreakConvoyUncouplesWithinTheConvoyWhateverItsLength) {
    // Every child but the first carries a joint, as the mission convoys are built.
    DerailDetection::BreakConvoy();  // no convoy yet: nothing happens
    for (int children = 0; children <= 20; ++children) {
        SCOPED_TRACE(children);
        engine::GameObject* convoy = engine::CreateGameObject("Convoy");
        convoy->SetTag(DerailDetection::kConvoyTag);
        // The first child gets a joint here as well, so kept[0] can show whether BreakConvoy
        // spared it.
        for (int i = 0; i < children; ++i) {
            engine::GameObject* car = engine::CreateGameObject("Car", &convoy->transform());
            car->AddComponent<engine::Rigidbody>();
            car->AddComponent<engine::HingeJoint>();
        }
        runtime.Frame(0);
        DerailDetection::BreakConvoy();
        runtime.Frame(0);
        std::vector<int> kept;
        for (int i = 0; i < children; ++i)
            kept.push_back(
                convoy->transform().GetChild(i)->gameObject().GetComponent<engine::HingeJoint>() !=
                nullptr);
        int broken = 0;
        for (int i = 0; i < children; ++i)
            broken += !kept[static_cast<size_t>(i)];
        // The outcome depends on the number of children: with two, both joints go; with one, three
        // or four, all but the first child's go; from five on, one or two go from the middle.
        if (children == 2) {
            EXPECT_EQ(broken, 2);
        } else if (children < 5) {
            EXPECT_EQ(broken, std::max(0, children - 1));
            if (children > 0) {
                EXPECT_TRUE(kept[0]);
            }
        } else {
            // With 5 children the spared indices are 0, 1, 3 and 4, so just child 2 can break;
            // with 6 it is child 2, child 3 or both.
            EXPECT_GE(broken, 1);
            EXPECT_LE(broken, 2);
            for (int i : {0, 1, children - 2, children - 1})
                EXPECT_TRUE(kept[static_cast<size_t>(i)]) << "child " << i << " stays coupled";
        }
        // Removed at once, so that the next round's convoy does not share its tag with this one.
        engine::DestroyImmediate(convoy);
    }
}

// The collider sits on a grandchild named Box, yet the expected line names Locomotive, the object
// that holds the rigid body.
TEST_F(MissionConvoyTest, TheContactTracerNamesBothSidesAndDrawsEachContact) {
    BuildPhysical(1);
    inGamePlay = false;
    Vehicles()[0]->AddComponent<ContactPointsTracer>();
    engine::Debug::SetDrawingEnabled(true);
    engine::LogCapture log;
    Run(1);
    EXPECT_TRUE(log.Contains("Locomotive hit Ground"));
    EXPECT_FALSE(engine::Debug::Lines().empty());
    // The drawing switch is static and would otherwise stay on after this test.
    engine::Debug::SetDrawingEnabled(false);
}

}  // namespace
}  // namespace railmoor::derail_testing
