/*
 * Checks the loading scenes played at the wagon cars and the loads they leave behind. Some tests
 * start a scene directly on a car; others load at the station and depart, so that the scenes
 * queued on the departure button play and the camera flight holds back the driving HUD. Time
 * passes just by stepping frames, so each check depends on how much has been stepped before it.
 * The last test respawns the convoy and looks for loads with no departure at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_fixture.h"
#include "engine/core/log.h"
#include "game/economy/goods_animations.h"
#include "game/economy/goods_controller.h"
#include "game/economy/wagon_load.h"
#include "game/track/train_joint.h"

namespace free_play_testing {
namespace {

using M = Wagon::WagonModels;

class CargoSceneTest : public CargoTest {
  protected:
    // Looks the convoy up afresh on each call, which matters after a respawn. The VORTAN's tender
    // is car 0, so wagon slot 0 is car 1.
    std::vector<TrainJoint*>& Cars() {
        return engine::FindObjectOfType<MenuController>()->Locomotive()->convoy;
    }
    // Rounds down to whole frames and adds one, so at least the time asked for has passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }
    void Depart() { Tap(Departure().gameObject()); }
    bool DrivingHudUp() {
        return engine::FindObjectOfType<MenuController>()->gameHud->activeInHierarchy();
    }
    static bool HasChild(const engine::GameObject& car, const std::string& name) {
        return car.transform().Find(name) != nullptr;
    }
};

TEST_F(CargoSceneTest, EachModelPlaysItsSceneAndOnlyBulkAndCraneLoadsStay) {
    struct Case {
        M model;
        const char* prop;  // what stands at the car while the scene plays
        bool keepsLoad;
    };
    // Several models share a prop but differ in what remains: the conveyor leaves a load on the
    // coal wagon and none on the tank.
    const std::vector<Case> cases{
        {M::People_50, "Passenger", false},
        {M::Coal_Wagon, "ScrewConveyor", true},
        {M::Wood_Logs_Wagon, "Crane", true},
        {M::Corn_Wagon, "ScrewConveyor", true},
        {M::Fruit_Wagon, "Crane", true},
        {M::Products_Wagon, "Crane", true},
        {M::Tank_Wagon, "ScrewConveyor", false},
        {M::Livestock_Wagon, "CrateLivestock", false},
        {M::Electronics_Wagon, "CrateElectronics", false},
        {M::Monetary_Wagon, "CrateMoney", false},
        {M::Gold_Wagon, "ScrewConveyor", true},
    };
    std::vector<Wagon> slots;
    for (const Case& c : cases)
        slots.emplace_back(c.model, 0);
    StartWith(slots);
    engine::LogCapture log;
    // Car 0 is the tender; car i + 1 holds slot i.
    std::vector<int> before;
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::GameObject& car = Cars()[i + 1]->gameObject();
        // Counted before the scene starts, so that props left behind can be told from the car's
        // own parts.
        before.push_back(car.transform().childCount());
        auto* scene = car.GetComponent<GoodsAnimations>();
        ASSERT_NE(scene, nullptr) << "every wagon car has its scene";
        // The scene gets its own Wagon with 10 aboard, while the convoy's wagons stay at 0. No
        // trade is needed to play it.
        scene->InstantiageWagonItem(Wagon(cases[i].model, 10));
    }
    Seconds(1.5f);
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::GameObject& car = Cars()[i + 1]->gameObject();
        bool seen = false;
        // Compares the start of the name, so a prop counts even when its name goes on after the
        // listed word.
        for (engine::Transform* child : car.transform().children())
            seen |= child->gameObject().name().starts_with(cases[i].prop);
        EXPECT_TRUE(seen) << ToString(cases[i].model) << " shows " << cases[i].prop;
        EXPECT_TRUE(car.GetComponent<GoodsAnimations>()->Playing());
    }
    // With the 1.5 seconds above, about 9.5 seconds have passed, and the scenes of all the models
    // must be over.
    Seconds(8);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(ToString(cases[i].model));
        engine::GameObject& car = Cars()[i + 1]->gameObject();
        EXPECT_FALSE(car.GetComponent<GoodsAnimations>()->Playing());
        EXPECT_EQ(HasWagonLoad(car), cases[i].keepsLoad);
        // A car that had 5 children must have 6 with coal aboard and 5 again after passengers.
        EXPECT_EQ(car.transform().childCount(), before[i] + (cases[i].keepsLoad ? 1 : 0))
            << "the props are gone";
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CargoSceneTest, AFuelTankShowsTheConveyorForItsFillingAndKeepsNothing) {
    StartWith({Wagon(M::Tank_Wagon, 0)});
    engine::GameObject& car = Cars()[1]->gameObject();
    car.GetComponent<GoodsAnimations>()->InstantiageWagonItem(Wagon(M::Tank_Wagon, 50));
    Seconds(6);
    EXPECT_TRUE(HasChild(car, "ScrewConveyor"));
    // Together the two checks pin the end of the conveyor for 50 in the tank between about 6 and
    // 6.6 seconds.
    Seconds(0.6f);
    EXPECT_FALSE(HasChild(car, "ScrewConveyor"));
    EXPECT_FALSE(HasWagonLoad(car));
}

TEST_F(CargoSceneTest, LeavingWithALoadedWagonPlaysItsSceneAndTheHudWaitsForTheFlight) {
    StartWith({Wagon(M::Products_Wagon, 0), Wagon(M::Corn_Wagon, 0)});
    // Gives the first production 100 in stock, so the tap on its card has something to load.
    Economy(Cities::New_York).Productions()[0]->CurrentCapacity = 100;
    OpenStation(Cities::New_York);
    Load(0);
    Hub().OnMiniMapDetailShowOutside(Cities::New_York);  // the player closes the station view
    Frames(2);
    // The queue holds car numbers, not slots: the products in slot 0 appear as car 1, and the
    // empty corn wagon isn't queued.
    ASSERT_EQ(Departure().goodsAnimations.Cars(), std::vector<int32_t>{1});
    engine::GameObject& products = Cars()[1]->gameObject();
    Depart();
    Seconds(1.5f);
    EXPECT_TRUE(HasChild(products, "Crane"));
    EXPECT_FALSE(DrivingHudUp()) << "the driving HUD waits for the flight along the convoy";
    EXPECT_TRUE(engine::FindObjectOfType<GoodsController>()->Flying());
    // Departing empties the queue, so the same loading isn't left to play again.
    EXPECT_TRUE(Departure().goodsAnimations.Cars().empty());
    // Two wagons: the flight ends within its time limits, whatever the camera reaches.
    Seconds(GoodsController::kStartDelay + 2 * GoodsController::kPointTimeLimit + 0.5f);
    EXPECT_TRUE(DrivingHudUp());
    EXPECT_FALSE(engine::FindObjectOfType<GoodsController>()->Flying());
    Seconds(6);
    EXPECT_FALSE(HasChild(products, "Crane"));
    EXPECT_TRUE(HasWagonLoad(products)) << "the products ride on the flat";
    EXPECT_FALSE(HasWagonLoad(Cars()[2]->gameObject())) << "the empty corn wagon carries nothing";
}

// With no scene to play, the driving HUD comes as soon as the departure animation has taken
// the station HUD away, never over it.
TEST_F(CargoSceneTest, LeavingWithNothingLoadedBringsTheHudUpAsTheStationHudGoes) {
    StartWith({Wagon(M::Products_Wagon, 0)});
    Depart();
    Frames(2);
    EXPECT_FALSE(engine::FindObjectOfType<GoodsController>()->Flying());
    engine::GameObject* stationHud = engine::FindObjectOfType<MenuController>()->mainMenuHUD;
    int frames = 0;
    // The limit of 300 frames ends the loop if the HUD never comes, and the check after it then
    // fails.
    while (!DrivingHudUp() && frames < 300) {
        EXPECT_TRUE(stationHud->activeSelf());
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(DrivingHudUp());
    EXPECT_FALSE(stationHud->activeSelf()) << "the HUD comes as the station HUD goes";
    // 105 steps at 30 a second take 3.5 seconds, which leaves a tenth of a second to spare.
    EXPECT_LE(frames * kFrame, 3.6) << "the 105 steps of the animation at 30 frames a second";
}

TEST_F(CargoSceneTest, ARespawnedConvoyShowsTheLoadsItCarries) {
    StartWith({Wagon(M::Coal_Wagon, 60), Wagon(M::People_20, 10), Wagon(M::Fruit_Wagon, 0)});
    // The first spawn of the scene queues what the wagons carry, to play at the first departure.
    EXPECT_EQ(Departure().goodsAnimations.Cars(), (std::vector<int32_t>{1, 2}));
    // With the queue emptied, a load seen after the respawn comes from the respawn and not from a
    // waiting scene.
    Departure().goodsAnimations.Clear();
    engine::FindObjectOfType<MenuController>()->ChangeStation(Cities::Boston);
    Frames(2);
    EXPECT_TRUE(HasWagonLoad(Cars()[1]->gameObject())) << "coal shows at once";
    EXPECT_FALSE(HasWagonLoad(Cars()[2]->gameObject())) << "passengers leave nothing to see";
    EXPECT_FALSE(HasWagonLoad(Cars()[3]->gameObject())) << "an empty flat stays bare";
}

}  // namespace
}  // namespace free_play_testing
