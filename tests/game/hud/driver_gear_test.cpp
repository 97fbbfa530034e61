/*
 * Builds small convoys by hand and checks what AddDriverSounds and AddMailHook attach to them. The
 * fixture's Convoy() makes a root with one locomotive below it and leaves that locomotive in a
 * shared pointer, which the tests then give an engine, a hook or sounds. Frames are run where a
 * result appears over time, such as a sound finding its engine or a hook reaching a bag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/menus/menu_controller.h"
#include "game/track/driver_gear.h"
#include "game/track/mail_hook.h"
#include "game/track/sound_controller.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

// A null source or a source without a clip becomes "none", so a missing sound shows up as a
// readable list difference instead of a crash.
std::vector<std::string> ClipNames(const std::vector<engine::AudioSource*>& sources) {
    std::vector<std::string> names;
    for (const engine::AudioSource* source : sources)
        names.push_back(source && source->clip ? source->clip->name : "none");
    return names;
}

class DriverGearTest : public ::testing::Test {
  protected:
    // The game status and the engine instance are static and outlive the fixture, so they are put
    // back for the next test.
    ~DriverGearTest() override {
        MenuController::gameStatus = GameStatus::main_menu;
        VortTrainEngine::instance = nullptr;
    }
    // A convoy whose locomotive has its hook arm hinged 1.5 m left of its centre line.
    engine::GameObject& Convoy() {
        engine::GameObject* root = engine::CreateGameObject("CONVOY_LK14");
        // Overwritten by each call: after a second Convoy() the pointer means the newer
        // locomotive, so anything needed from the first must be taken before.
        locomotive = engine::CreateGameObject("LK14", &root->transform());
        locomotive->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* body = engine::CreateGameObject("Body", &locomotive->transform());
        engine::CreateGameObject("MailHookArm", &body->transform())
            ->transform()
            .SetLocalPosition({-1.5f, 1.4f, 0});
        return *root;
    }
    engine::Runtime runtime;
    engine::GameObject* locomotive = nullptr;
};

TEST_F(DriverGearTest, EachTractionGetsItsOwnEngineSounds) {
    struct Case {
        Train::TrainType traction;
        bool steam;
        std::vector<std::string> engine;
    };
    const Case cases[] = {
        {Train::TrainType::Steam,
         true,
         {"sounds/steam_chuff_a", "sounds/steam_chuff_b", "sounds/steam_idle"}},
        {Train::TrainType::Diesel, false, {"sounds/engine_diesel"}},
        {Train::TrainType::Eletric, false, {"sounds/engine_electric"}},
    };
    // A new convoy for each traction keeps the sounds of one case out of the lists of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.traction));
        SoundController& sounds = AddDriverSounds(Convoy(), c.traction);
        EXPECT_EQ(sounds.steamSound, c.steam);
        EXPECT_EQ(ClipNames(sounds.listOfSoundEngine), c.engine);
        EXPECT_EQ(ClipNames(sounds.listOfSoundBrake),
                  (std::vector<std::string>{"sounds/brake_release", "sounds/brake_squeal"}));
        EXPECT_EQ(ClipNames({sounds.soundHorn, sounds.soundBell}),
                  (std::vector<std::string>{"sounds/horn", "sounds/bell"}));
    }
}

TEST_F(DriverGearTest, TheSoundsFollowTheirOwnConvoysLocomotive) {
    engine::GameObject& first = Convoy();
    auto* firstEngine = locomotive->AddComponent<VortTrainEngine>();
    Convoy();
    auto* secondEngine = locomotive->AddComponent<VortTrainEngine>();
    // On the convoy root, or on the locomotive itself as the templates have them.
    SoundController& firstSounds = AddDriverSounds(first, Train::TrainType::Diesel);
    SoundController& secondSounds = AddDriverSounds(*locomotive, Train::TrainType::Steam);
    // A frame of no length is enough for both controllers to find their engines.
    runtime.Frame(0);
    EXPECT_EQ(firstSounds.dte, firstEngine);
    EXPECT_EQ(secondSounds.dte, secondEngine);
    // The engine sounds are expected once the status is game_play, so it changes only after the
    // links are checked.
    MenuController::gameStatus = GameStatus::game_play;
    runtime.Frame(0.02);
    EXPECT_TRUE(firstSounds.listOfSoundEngine[0]->isPlaying());
    EXPECT_TRUE(secondSounds.listOfSoundEngine[2]->isPlaying()) << "the idle hiss";
}

TEST_F(DriverGearTest, TheHookCatchesABagBesideTheSwungOutArm) {
    Convoy();
    MailHook* hook = AddMailHook(*locomotive);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->trainPostHook->gameObject().name(), "MailHookArm");
    hook->active = true;
    // A bag 2.5 m left of the locomotive's centre line, 10 m ahead at the arm's height.
    engine::GameObject* bag = engine::CreateGameObject("MailBag");
    bag->SetTag("Post");
    bag->transform().SetPosition({-2.5f, 1.4f, 10});
    bag->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.6f, 0.4f};
    // At 0.25 m a step the locomotive is level with the bag after 40 steps; 80 steps, or 20 m,
    // bound the loop if nothing is caught.
    for (int i = 0; i < 80 && !hook->caught; ++i) {
        locomotive->transform().Translate({0, 0, 0.25f});
        runtime.Frame(0.02);
    }
    EXPECT_TRUE(hook->caught);
    EXPECT_EQ(hook->auxMailBag, bag);
}

TEST_F(DriverGearTest, ALocomotiveWithoutAnArmGetsNoHook) {
    engine::GameObject* bare = engine::CreateGameObject("Booster");
    // The capture has to exist before the call whose message it counts.
    engine::LogCapture log;
    EXPECT_EQ(AddMailHook(*bare), nullptr);
    EXPECT_EQ(log.Count("Booster has no MailHookArm"), 1);
}

}  // namespace
}  // namespace railmoor
