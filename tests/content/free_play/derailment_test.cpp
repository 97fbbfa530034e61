/*
 * Runs one autopilot session with a hook that looks at the scene after each frame, then checks the
 * lines the session logged, how the wreck looked while it lay there, and the state of the world
 * afterwards. The watching has to happen inside the run, because the wreck is expected to be gone
 * and gravity restored by the time RunAutopilot returns. Watch gathers its findings in a
 * WreckWatch, whose starting values let minima, maxima and flags be folded in frame by frame.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/free_play/autopilot_session.h"
#include "content/free_play/free_play_world.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/menus/main_menu_manager.h"
#include "game/track/convoy_wreck.h"
#include "game/track/train_joint.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

// What the wreck looked like in the frames it lay on the ground.
struct WreckWatch {
    // Set at the first frame with a wreck. The fields down to crashPlayed, apart from this one,
    // describe that frame alone; the later ones build up over the whole life of the wreck.
    bool seen = false;
    int vehicles = 0;
    int freeBodies = 0;              // dynamic, falling, with their collision boxes on
    int couplings = 0;               // hinges made at the drop
    // Starts true because each hinge is ANDed in. With no hinge found it stays true, so the number
    // of couplings has to be checked separately.
    bool breakForcesInRange = true;  // every coupling gives way between 1 and 50 units
    float wreckGravity = 0;
    bool crashPlayed = false;
    // 1 is upright and 0 is lying on its side; the test wants less than 0.5, a lean of more than
    // 60 degrees.
    float lowestRoll = 1;  // the most the locomotive's up axis leant over (cosine)
    int framesSeen = 0;
    bool hudShown = false;      // the driving HUD was up in any frame of the wreck
    float farthestCamera = 0;   // metres from the camera to the locomotive, once settled
    float widestOffCentre = 0;  // degrees between the camera's axis and the locomotive
};

void Watch(WreckWatch& watch) {
    auto* wreck = engine::FindObjectOfType<ConvoyWreck>();
    // A wreck already marked for destruction is skipped, so its last state does not enter the
    // minima and maxima.
    if (!wreck || wreck->gameObject().IsPendingDestroy())
        return;
    if (!watch.seen) {
        watch.seen = true;
        std::vector<engine::GameObject*> vehicles;
        for (engine::Transform* child : wreck->transform().children())
            if (child->gameObject().GetComponent<engine::Rigidbody>())
                vehicles.push_back(&child->gameObject());
        watch.vehicles = static_cast<int>(vehicles.size());
        for (engine::GameObject* vehicle : vehicles) {
            auto* body = vehicle->GetComponent<engine::Rigidbody>();
            engine::Transform* box = vehicle->transform().Find("Colliders");
            // All four conditions must hold, so freeBodies equals vehicles only if no vehicle is
            // frozen, weightless or without active collision boxes.
            if (!body->isKinematic() && body->useGravity() && box && box->gameObject().activeSelf())
                ++watch.freeBodies;
        }
        watch.couplings = wreck->couplings();
        // The search covers the whole scene, so a hinge outside the wreck would be held to the
        // same range.
        for (engine::HingeJoint* hinge : engine::FindObjectsOfType<engine::HingeJoint>())
            watch.breakForcesInRange &= hinge->breakForce >= ConvoyWreck::kBreakForceUnit &&
                                        hinge->breakForce <= 50 * ConvoyWreck::kBreakForceUnit;
        watch.wreckGravity = engine::Physics::gravity().y;
        watch.crashPlayed = wreck->crashSound() && wreck->crashSound()->isPlaying();
    }
    // Child 0 is taken to be the locomotive, so the wreck has to keep it first among its children.
    engine::Transform& locomotive = *wreck->transform().GetChild(0);
    watch.lowestRoll = std::min(watch.lowestRoll, locomotive.up().y);
    watch.hudShown |= VortTrainEngine::gameHUD && VortTrainEngine::gameHUD->activeInHierarchy();
    // After the first second the camera has closed in and circles the wreck.
    if (++watch.framesSeen > 20) {
        const engine::Transform& eye = engine::Camera::main()->transform();
        const engine::Vector3 to = locomotive.position() - eye.position();
        watch.farthestCamera = std::max(watch.farthestCamera, to.Magnitude());
        // 0 degrees would put the locomotive exactly in the middle of the picture.
        watch.widestOffCentre =
            std::max(watch.widestOffCentre, engine::Vector3::Angle(eye.forward(), to));
    }
}

TEST_F(GameTest, ACurveTakenFlatOutWrecksTheConvoyAndItComesBackWhereItLeft) {
    // Read before the game starts, so that the last checks can tell whether the wreck's gravity
    // was undone.
    const float normalGravity = engine::Physics::gravity().y;
    engine::SceneManager::LoadScene(kStartSceneIndex);
    std::ostringstream out;
    WreckWatch watch;
    AutopilotSession session{1, "", 1800, {}, true};
    session.frame = [&] {
        runtime.Frame(1.0 / 20);
        Watch(watch);
    };
    ASSERT_EQ(RunAutopilot(runtime, session, out), 0) << out.str();

    std::istringstream lines(out.str());
    std::vector<std::string> line;
    for (std::string l; std::getline(lines, l);)
        line.push_back(l);
    ASSERT_EQ(line.size(), 6u) << out.str();
    EXPECT_EQ(line[0], "depart New_York fuel=9");
    std::smatch derail, respawn;
    ASSERT_TRUE(std::regex_match(line[1], derail,
                                 std::regex("derail at \\d+ m speed=(\\d+) km/h t=(\\d+\\.\\d)")))
        << line[1];
    ASSERT_TRUE(
        std::regex_match(line[2], respawn, std::regex("respawn at New_York t=(\\d+\\.\\d)")))
        << line[2];
    // The log gives times to one decimal and a frame lasts 0.05 s, so the delay is checked with a
    // tolerance of three frames.
    EXPECT_NEAR(std::stof(respawn[1]) - std::stof(derail[2]), ConvoyWreck::kRespawnDelay, 0.15f);
    // The next departure is free: the trip was paid before the wreck. Then a whole leg.
    EXPECT_EQ(line[3], "depart New_York fuel=9");
    EXPECT_TRUE(std::regex_match(line[4], std::regex("arrive \\w+ fuel=10 t=.*"))) << line[4];

    // Without a wreck the untouched defaults would pass several checks below: no HUD shown, camera
    // distance 0, break forces in range.
    ASSERT_TRUE(watch.seen);
    EXPECT_GT(watch.vehicles, 1) << "a locomotive and its wagons";
    EXPECT_EQ(watch.freeBodies, watch.vehicles);
    EXPECT_EQ(watch.couplings, watch.vehicles - 1) << "one hinge between each pair";
    EXPECT_TRUE(watch.breakForcesInRange);
    EXPECT_FLOAT_EQ(watch.wreckGravity, ConvoyWreck::kWreckGravity.y);
    EXPECT_TRUE(watch.crashPlayed);
    EXPECT_LT(watch.lowestRoll, 0.5f) << "the locomotive tipped over";
    EXPECT_FALSE(watch.hudShown) << "the driving HUD stays away from the wreck";
    EXPECT_LT(watch.farthestCamera, 45) << "the wreck fills the picture";
    EXPECT_LT(watch.widestOffCentre, 8) << "in the middle of it";

    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, normalGravity);
    EXPECT_EQ(engine::FindObjectOfType<ConvoyWreck>(), nullptr) << "nothing of the wreck is left";
    EXPECT_EQ(engine::FindObjectsOfType<VortTrainEngine>(true).size(), 1u);
}

}  // namespace
}  // namespace free_play_testing
