/*
 * Exercises the small components that animate wheels and rods, set a wagon's centre of mass and
 * play rail joint clicks. Each test builds bare objects, wires the component's fields by hand and
 * then runs frames of the fixture's runtime. The wiring comes before the first frame, because
 * components start in it and some take their references or starting positions there. A frame of
 * zero length runs the starts alone, while one of 0.02 s also makes a physics step.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/templates.h"
#include "game/track/animate.h"
#include "game/track/play_wheel_sound.h"
#include "game/track/wagon_engine.h"

namespace railmoor {
namespace {

using engine::CreateGameObject;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class DecorationTest : public ::testing::Test {
  protected:
    // Returns the transform, since most tests place or compare transforms; the object itself is
    // reached through gameObject(). Names may repeat, as nothing here looks these objects up by
    // name.
    Transform& Make(const char* name, Vector3 position = {}) {
        GameObject* object = CreateGameObject(name);
        object->transform().SetPosition(position);
        return object->transform();
    }
    void Step() { runtime.Frame(0.02); }  // one physics step

    engine::Runtime runtime;
};

TEST_F(DecorationTest, AMasterWheelTurnsAboutItsLeftAxisAndItsSlavesCopyIt) {
    Transform& master = Make("Master");
    Transform& slave = Make("Slave", {3, 0, 0});
    Transform& pivot = Make("Pivot", {1, 2, 3});
    Transform& follower = Make("Follower");
    auto* wheel = master.gameObject().AddComponent<Animate>();
    wheel->speed = 90;
    wheel->isMasterWheel = true;
    wheel->listOfSlaves = {&slave};
    wheel->pivot = &pivot;
    wheel->slavePivot = &follower;
    Step();
    // 90 degrees per second for 0.02 s about -x: the nose comes up by 1.8 degrees.
    EXPECT_TRUE(master.rotation().ApproxEquals(Quaternion::AngleAxis(1.8f, Vector3::left), 1e-3f));
    // The slave takes over the master's rotation and does not turn by itself, while the follower,
    // made at the origin, is moved to the pivot's position.
    EXPECT_TRUE(slave.rotation().ApproxEquals(master.rotation()));
    EXPECT_TRUE(follower.position().ApproxEquals({1, 2, 3}));

    // Clearing the flag stops the turning only; the follower must still go where the pivot goes.
    wheel->isMasterWheel = false;
    Quaternion held = master.rotation();
    pivot.SetPosition({4, 4, 4});
    Step();
    // Compared exactly, because a wheel that is no master must not be touched at all, not even by
    // a tiny rotation.
    EXPECT_EQ(master.rotation(), held);
    EXPECT_TRUE(follower.position().ApproxEquals({4, 4, 4}));
}

TEST_F(DecorationTest, ARodFollowsItsPivotOnlyAlongTheChosenAxes) {
    for (bool global : {true, false}) {
        SCOPED_TRACE(global);
        // The frame is shifted but not turned, so a movement is the same in world and local space
        // and both modes must give one result. The shift of 10 would show up if positions from the
        // two spaces were mixed.
        Transform& frame = Make("Frame", {10, 0, 0});
        Transform& pivot = Make("Pivot");
        Transform& rod = Make("Rod");
        pivot.SetParent(&frame, false);
        rod.SetParent(&frame, false);
        pivot.SetLocalPosition({1, 1, 1});
        rod.SetLocalPosition({0, 5, 0});
        auto* axis = rod.gameObject().AddComponent<AnimateAxis>();
        // The components are weights on the pivot's movement, not mere switches: z follows at half
        // the rate and y not at all.
        axis->axisToAnimate = {1, 0, 0.5f};
        axis->pivot = &pivot;
        axis->slavePivot = &rod;
        axis->global = global;
        Step();  // starts, records both positions
        pivot.SetLocalPosition({3, 4, 5});
        Step();
        // The pivot moved by (2, 3, 4) since the start. Weighted by (1, 0, 0.5) that is (2, 0, 2),
        // added to the rod's own starting point (0, 5, 0), so the rod keeps its offset from the
        // pivot.
        EXPECT_TRUE(rod.localPosition().ApproxEquals({2, 5, 2}, 1e-5f));
    }
}

TEST_F(DecorationTest, ALookAtAimsTheForwardAxisAtItsPivotKeepingWorldUp) {
    Transform& rod = Make("Rod");
    Transform& target = Make("Target", {5, 0, 0});
    // The target is pitched so that the test would fail if the default mode took its up direction
    // from the target.
    target.SetRotation(Quaternion::Euler(90, 0, 0));
    rod.gameObject().AddComponent<AnimateLookAt>()->pivotLookAt = &target;
    Step();
    EXPECT_TRUE(rod.forward().ApproxEquals({1, 0, 0}, 1e-5f));
    EXPECT_TRUE(rod.up().ApproxEquals({0, 1, 0}, 1e-5f));
}

TEST_F(DecorationTest, ALookAtCanTakeItsUpFromThePivotsRotation) {
    Transform& rod = Make("Rod");
    Transform& target = Make("Target", {5, 0, 0});
    // Pitched 90 degrees nose down, the pivot turns the rod's forward (0, 0, 1) into (0, -1, 0).
    target.SetRotation(Quaternion::Euler(90, 0, 0));
    auto* look = rod.gameObject().AddComponent<AnimateLookAt>();
    look->pivotLookAt = &target;
    // Up now comes from the pivot's rotation. The expected (0, -1, 0) is at right angles to the
    // line of sight (1, 0, 0), so aiming the rod leaves it unchanged.
    look->defaultOne = false;
    Step();
    EXPECT_TRUE(rod.forward().ApproxEquals({1, 0, 0}, 1e-5f));
    EXPECT_TRUE(rod.up().ApproxEquals({0, -1, 0}, 1e-5f));
}

TEST_F(DecorationTest, TransmitRotationCopiesTheWorldAngles) {
    Transform& pivot = Make("Pivot");
    Transform& slave = Make("Slave");
    auto* transmit = slave.gameObject().AddComponent<AnimateTransmitRotation>();
    transmit->pivot = &pivot;
    transmit->slavePivot = &slave;
    pivot.SetRotation(Quaternion::Euler(10, 20, 30));
    Step();
    EXPECT_TRUE(slave.rotation().ApproxEquals(pivot.rotation()));
}

TEST_F(DecorationTest, AWagonTakesItsCentreOfMassFromItsMarker) {
    Transform& wagon = Make("Wagon");
    Transform& marker = Make("CenterOfMass");
    marker.SetParent(&wagon, false);
    // The wagon stands unturned at the origin, so the marker's local position is directly the
    // expected centre of mass.
    marker.SetLocalPosition({0, -0.5f, 0.25f});
    auto* body = wagon.gameObject().AddComponent<engine::Rigidbody>();
    auto* setup = wagon.gameObject().AddComponent<WagonEngine>();
    setup->centerOfMass = &marker.gameObject();
    // No time passes, which shows that the body is found and its centre set on starting, before
    // any physics step.
    runtime.Frame(0);
    EXPECT_EQ(setup->currentRigidbody, body);
    EXPECT_TRUE(body->centerOfMass().ApproxEquals({0, -0.5f, 0.25f}));
}

TEST_F(DecorationTest, EachWheelOverAJointPlaysAShortLivedClick) {
    // Counts how often the template is built, which is once for each click.
    int built = 0;
    engine::Templates::Register("Sounds/WheelClick", [&built](GameObject&) { ++built; });
    Transform& bogie = Make("Bogie", {1, 2, 3});
    auto* sound = bogie.gameObject().AddComponent<PlayWheelSound>();
    sound->audioClipWheel = std::make_shared<engine::AudioClip>();
    sound->prefabWheelSound = "Sounds/WheelClick";
    runtime.Frame(0);
    ASSERT_NE(sound->audioSourceWheel, nullptr);
    EXPECT_EQ(sound->audioSourceWheel->clip, sound->audioClipWheel);
    EXPECT_FALSE(sound->audioSourceWheel->isPlaying());

    auto* wheel = CreateGameObject("Wheel")->AddComponent<engine::BoxCollider>();
    // Called directly in place of a physics contact, so the colliders need not overlap. The same
    // wheel entering twice gives two clicks; repeats are not filtered out.
    sound->OnTriggerEnter(*wheel);
    sound->OnTriggerEnter(*wheel);
    EXPECT_EQ(built, 2);
    // A copy is named after the last part of its template path.
    GameObject* copy = engine::GameObject::Find("WheelClick");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->transform().position().ApproxEquals({1, 2, 3}));
    runtime.RunFrames(20, 0.02);  // 0.4 s
    EXPECT_NE(engine::GameObject::Find("WheelClick"), nullptr);
    // Now 0.6 s after the clicks. Find returning null means that both copies are gone, so a click
    // lasts between 0.4 and 0.6 s.
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(engine::GameObject::Find("WheelClick"), nullptr);
}

TEST_F(DecorationTest, AClickOutlivesNoLongerThanItsTimeWhenTheWagonGoesFirst) {
    engine::Templates::Register("Sounds/WheelClick", [](GameObject&) {});
    Transform& bogie = Make("Bogie");
    auto* sound = bogie.gameObject().AddComponent<PlayWheelSound>();
    sound->prefabWheelSound = "Sounds/WheelClick";
    runtime.Frame(0);
    sound->OnTriggerEnter(*CreateGameObject("Wheel")->AddComponent<engine::BoxCollider>());
    runtime.RunFrames(5, 0.02);
    // Removed 0.1 s after the click. The copy must neither vanish with the bogie nor depend on it
    // for its removal, or it would stay for good; it is still there at 0.4 s and gone by 0.6 s.
    engine::Destroy(&bogie.gameObject());
    runtime.RunFrames(15, 0.02);  // 0.4 s in all
    EXPECT_NE(engine::GameObject::Find("WheelClick"), nullptr);
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(engine::GameObject::Find("WheelClick"), nullptr);
}

}  // namespace
}  // namespace railmoor
