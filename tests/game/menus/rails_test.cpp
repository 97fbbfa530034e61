// The rails and the mail bags laid at a departure.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/templates.h"
#include "game/menus/railway_controller.h"
#include "game/track/vort_train_engine.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using railmoor::RailwayController;
using railmoor::VortTrainEngine;

// Lays rails and mail bags through a controller with four places on each side, then checks which
// side shows and where the bags hang. The locomotive's movementDirection picks the side, 1 for the
// right and -1 for the left, so a test sets it before calling OnDeppartButton(). posFrom01 and
// posFrom02 are indices into the child list of the chosen side, and bag01 and bag02 hang from
// those places.
class RailsTest : public ::testing::Test {
  protected:
    RailsTest() {
        // The bag template builds a bare object, which is enough because the tests look only at
        // its parent and local transform. It is registered under the same name that
        // BagToInstantiate gets below.
        engine::Templates::Register("Props/MailBag", [](GameObject&) {});
        GameObject* object = engine::CreateGameObject("Rails");
        rails = object->AddComponent<RailwayController>();
        rails->BagToInstantiate = "Props/MailBag";
        rails->railsRight = engine::CreateGameObject("Right", &object->transform());
        rails->railsLeft = engine::CreateGameObject("Left", &object->transform());
        for (int i = 0; i < 4; ++i) {
            rails->railsRightChild.push_back(
                engine::CreateGameObject("R" + std::to_string(i), &rails->railsRight->transform()));
            rails->railsLeftChild.push_back(
                engine::CreateGameObject("L" + std::to_string(i), &rails->railsLeft->transform()));
        }
        GameObject* locomotiveObject = engine::CreateGameObject("Locomotive");
        locomotive = locomotiveObject->AddComponent<VortTrainEngine>();
    }
    engine::Runtime runtime;
    RailwayController* rails = nullptr;
    VortTrainEngine* locomotive = nullptr;
};

TEST_F(RailsTest, TheRailsAndBagsFollowTheRunningDirection) {
    struct Case {
        int32_t direction;
        bool rightShown;
    };
    // The first direction comes back at the end, so the left rails must reappear after having been
    // hidden, and the right ones must go again.
    for (const Case& c : {Case{-1, false}, Case{1, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.direction);
        locomotive->movementDirection = c.direction;
        rails->OnDeppartButton();
        EXPECT_EQ(rails->railsRight->activeSelf(), c.rightShown);
        EXPECT_EQ(rails->railsLeft->activeSelf(), !c.rightShown);
        const auto& places = c.rightShown ? rails->railsRightChild : rails->railsLeftChild;
        // These two stop the test on failure, since the checks below dereference both bags.
        ASSERT_NE(rails->bag01, nullptr);
        ASSERT_NE(rails->bag02, nullptr);
        EXPECT_NE(rails->posFrom01, rails->posFrom02);
        EXPECT_EQ(rails->bag01->transform().parent(),
                  &places[static_cast<std::size_t>(rails->posFrom01)]->transform());
        EXPECT_EQ(rails->bag02->transform().parent(),
                  &places[static_cast<std::size_t>(rails->posFrom02)]->transform());
        for (GameObject* bag : {rails->bag01, rails->bag02}) {
            // The pose is local to the place, so each bag sits at the same offset from its parent
            // wherever that place stands along the line.
            EXPECT_EQ(bag->transform().localPosition(), (Vector3{0, -3.85f, 10.42f}));
            EXPECT_EQ(bag->transform().localRotation(), engine::Quaternion::identity);
            EXPECT_EQ(bag->transform().localScale(), Vector3::one);
        }
    }
}

TEST_F(RailsTest, EveryPairOfPlacesCanBeDrawn) {
    locomotive->movementDirection = 1;
    std::set<std::pair<int32_t, int32_t>> drawn;
    rails->OnDeppartButton();
    // With 12 equally likely pairs, the chance that 400 draws miss a given one is (11/12)^400,
    // below 1e-15, so a missing pair points to the draw and not to bad luck.
    for (int i = 0; i < 400; ++i) {
        rails->RailMission();
        // The pair is ordered: bags at 0 and 2 count apart from bags at 2 and 0.
        drawn.insert({rails->posFrom01, rails->posFrom02});
    }
    EXPECT_EQ(drawn.size(), 12u) << "4 x 3 ordered pairs of different places";
}

// Bags nobody caught go when the next ones are laid, so they never pile up beside the line; a
// caught bag (destroyed by the hook) is simply gone.
TEST_F(RailsTest, LayingAgainRemovesTheBagsNobodyCaught) {
    // Counts the children of the places on both sides. A bag moved under another parent, such as
    // the hook, drops out of the count.
    auto bagsWaiting = [&] {
        int bags = 0;
        for (const auto* places : {&rails->railsRightChild, &rails->railsLeftChild})
            for (GameObject* place : *places)
                bags += place->transform().childCount();
        return bags;
    };
    locomotive->movementDirection = 1;
    for (int departure = 0; departure < 5; ++departure) {
        rails->OnDeppartButton();
        // The frame gives removals that wait for the end of a frame time to happen before the bags
        // are counted. Without any removal the fifth departure would show 10 bags.
        runtime.Frame(0.02);
        EXPECT_EQ(bagsWaiting(), 2) << "departure " << departure;
    }
    engine::DestroyImmediate(rails->bag01);  // caught and delivered
    GameObject* hook = engine::CreateGameObject("Hook");
    GameObject* inHook = rails->bag02;
    inHook->transform().SetParent(&hook->transform());  // caught, not yet delivered
    // The next departure lays on the left, so the places used so far are not the ones being filled
    // and must be cleared all the same.
    locomotive->movementDirection = -1;
    rails->OnDeppartButton();
    runtime.Frame(0.02);
    EXPECT_EQ(bagsWaiting(), 2);
    EXPECT_EQ(hook->transform().childCount(), 1) << "the hook keeps the bag it holds";
    for (GameObject* place : rails->railsRightChild)
        EXPECT_EQ(place->transform().childCount(), 0) << "the other side is cleared too";
}

TEST_F(RailsTest, FewerThanTwoPlacesLayNoBag) {
    // Two different places cannot be drawn from a list of one. The departure then logs one error
    // and lays neither bag, but still switches to the left rails.
    rails->railsLeftChild.resize(1);
    locomotive->movementDirection = -1;
    engine::LogCapture log;
    rails->OnDeppartButton();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(rails->bag01, nullptr);
    EXPECT_TRUE(rails->railsLeft->activeSelf());
}

}  // namespace
