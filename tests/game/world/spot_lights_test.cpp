/*
 * Checks which station places get a spotlight for a direction of travel, and when their lamps
 * shine. The fixture builds a controller with six places as children, a registered template whose
 * instances carry a lamp, and a locomotive whose movementDirection picks the set.
 * GetStationSpotPoints reads that direction and makes or switches the sets, while night comes from
 * SetNight or from the sky's hour during a frame. Standing masts and shining lamps are counted
 * separately, because a mast can stand dark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/resources/templates.h"
#include "engine/sky/sky.h"
#include "game/track/vort_train_engine.h"
#include "game/world/spot_light_controller.h"

namespace railmoor {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kTemplate = "Test/Spotlight";

TEST(SpotLightRules, PlacesByDirectionAndNightHours) {
    struct Taken {
        size_t index;
        int32_t direction;
        bool taken;
    };
    // Direction -1 takes the even places and 1 the odd ones, while 0, a train without a direction,
    // takes none.
    for (const Taken& c : std::vector<Taken>{{0, -1, true},
                                             {1, -1, false},
                                             {4, -1, true},
                                             {0, 1, false},
                                             {1, 1, true},
                                             {7, 1, true},
                                             {0, 0, false},
                                             {1, 0, false}})
        EXPECT_EQ(SpotLightController::Taken(c.index, c.direction), c.taken)
            << c.index << " " << c.direction;
    // Night wraps past midnight and is half open: 19.0 already counts, 6.0 no longer does.
    for (float hour : {19.0f, 23.5f, 0.0f, 5.99f})
        EXPECT_TRUE(SpotLightController::IsNightHour(hour)) << hour;
    for (float hour : {6.0f, 12.0f, 18.99f})
        EXPECT_FALSE(SpotLightController::IsNightHour(hour)) << hour;
}

class SpotLightsTest : public ::testing::Test {
  protected:
    SpotLightsTest() {
        // The fixture is built anew for each test, so the template is registered only if an
        // earlier test has not done it.
        if (!engine::Templates::Exists(kTemplate))
            engine::Templates::Register(kTemplate, [](GameObject& root) {
                // Shining looks the lamp up by this name and dereferences the result, so each
                // instance needs this child.
                engine::CreateGameObject(SpotLightController::kLampName, &root.transform());
            });
        GameObject* root = engine::CreateGameObject("SpotLightController");
        root->transform().SetPosition({100, 0, 0});
        controller = root->AddComponent<SpotLightController>();
        controller->spotlightTemplate = kTemplate;
        // Three stations, two places each.
        for (int i = 0; i < 6; ++i) {
            // Places are created in index order as children of the controller; even and odd
            // indices form the two directions' sets.
            GameObject* place =
                engine::CreateGameObject("SpotPoint" + std::to_string(i), &root->transform());
            place->transform().SetLocalPosition({5, -0.7f, 200.0f * static_cast<float>(i)});
            place->AddComponent<CityPoints>();
            places.push_back(place);
        }
        locomotive = engine::CreateGameObject("Locomotive")->AddComponent<VortTrainEngine>();
        // A frame of zero length lets the new objects take part in the runtime without any time
        // passing.
        runtime.Frame(0);
    }

    // The spotlights made so far: children of the controller that are not places.
    std::vector<GameObject*> Spots() const {
        std::vector<GameObject*> spots;
        // Spotlights and places share one parent, so the CityPoints component is what tells them
        // apart. The list keeps the order of the children, which the position checks rely on.
        for (engine::Transform* child : controller->transform().children())
            if (!child->gameObject().GetComponent<CityPoints>())
                spots.push_back(&child->gameObject());
        return spots;
    }
    // Counts a lamp only if its mast is active as well, so the hidden direction's set adds nothing
    // even when its lamps are switched on.
    static int Shining(const std::vector<GameObject*>& spots) {
        int n = 0;
        for (GameObject* spot : spots)
            n += spot->activeInHierarchy() &&
                 spot->transform().Find(SpotLightController::kLampName)->gameObject().activeSelf();
        return n;
    }
    static int Standing(const std::vector<GameObject*>& spots) {
        int n = 0;
        for (GameObject* spot : spots)
            n += spot->activeSelf();
        return n;
    }

    engine::Runtime runtime;
    SpotLightController* controller = nullptr;
    std::vector<GameObject*> places;
    VortTrainEngine* locomotive = nullptr;
};

TEST_F(SpotLightsTest, EachDepartureShowsOnlyItsDirectionsSpotlightsMadeOnce) {
    locomotive->movementDirection = 1;
    controller->GetStationSpotPoints();
    ASSERT_EQ(Spots().size(), 3u);
    ASSERT_EQ(controller->stationPoints.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // For direction 1 the k-th chosen place is 2k + 1, that is 1, 3 and 5, and the k-th
        // spotlight stands on it.
        EXPECT_EQ(controller->stationPoints[k], places[2 * k + 1]);
        EXPECT_TRUE(Vector3::ApproxEquals(Spots()[k]->transform().position(),
                                          places[2 * k + 1]->transform().position()));
    }

    // Departing again, and resuming on the road, adds nothing.
    controller->GetStationSpotPoints();
    controller->GetStationSpotPoints();
    EXPECT_EQ(Spots().size(), 3u);
    EXPECT_EQ(Standing(Spots()), 3);

    // After a reversal the other side's set stands and the first goes dark.
    locomotive->movementDirection = -1;
    controller->GetStationSpotPoints();
    // The first three are hidden, not destroyed: six exist and three stand.
    EXPECT_EQ(Spots().size(), 6u);
    EXPECT_EQ(Standing(Spots()), 3);
    EXPECT_EQ(controller->stationPoints.front(), places[0]);
    // Turning back must find the first set again, so the total stays at six.
    locomotive->movementDirection = 1;
    controller->GetStationSpotPoints();
    EXPECT_EQ(Spots().size(), 6u) << "a set is made once per direction";
    EXPECT_EQ(Standing(Spots()), 3);

    // Without a direction both sets are hidden and the list of chosen places is emptied too.
    locomotive->movementDirection = 0;
    controller->GetStationSpotPoints();
    EXPECT_EQ(Standing(Spots()), 0);
    EXPECT_TRUE(controller->stationPoints.empty());
}

TEST_F(SpotLightsTest, TheLampsShineOnlyAtNightIncludingThoseMadeAfterDark) {
    locomotive->movementDirection = -1;
    controller->GetStationSpotPoints();
    EXPECT_EQ(Shining(Spots()), 0) << "by day the masts stand dark";
    controller->SetNight(true);
    EXPECT_EQ(Shining(Spots()), 3);
    // This set is made after SetNight(true), so it has to pick up the current state by itself. Six
    // masts now exist, but the three of the other direction are hidden and do not count.
    locomotive->movementDirection = 1;
    controller->GetStationSpotPoints();
    EXPECT_EQ(Shining(Spots()), 3);
    EXPECT_EQ(Spots().size(), 6u);
    controller->SetNight(false);
    EXPECT_EQ(Shining(Spots()), 0);
}

TEST_F(SpotLightsTest, TheDayCycleSwitchesTheLamps) {
    auto* sky = engine::CreateGameObject("Sky")->AddComponent<engine::Sky>();
    locomotive->movementDirection = 1;
    controller->GetStationSpotPoints();
    // The hours run from day through dusk and past midnight to morning, so both switches are
    // crossed: off to on between 18.9 and 19.5, on to off between 2 and 6.5.
    for (const auto& [hour, shining] :
         std::vector<std::pair<float, int>>{{12, 0}, {18.9f, 0}, {19.5f, 3}, {2, 3}, {6.5f, 0}}) {
        sky->cycle.SetHour(hour);
        // The lamps follow the clock during the frame; nothing here calls SetNight.
        runtime.Frame(0.02);
        EXPECT_EQ(Shining(Spots()), shining) << hour;
    }
}

TEST_F(SpotLightsTest, WithoutALocomotiveOrATemplateNothingStands) {
    engine::Destroy(&locomotive->gameObject());
    // Destroy is followed by a frame so that the locomotive is gone before the controller looks
    // for one.
    runtime.Frame(0);
    controller->GetStationSpotPoints();
    EXPECT_TRUE(Spots().empty());
    controller->spotlightTemplate.clear();
    runtime.Frame(0);
    engine::CreateGameObject("Locomotive")->AddComponent<VortTrainEngine>();
    controller->GetStationSpotPoints();
    EXPECT_TRUE(Spots().empty());
    // The places are still chosen when there is no template to build from; just the spotlights are
    // missing. Three places also mean that a new locomotive starts with a direction other than 0.
    EXPECT_EQ(controller->stationPoints.size(), 3u);
}

}  // namespace
}  // namespace railmoor
