// The scene objects and child names the game's components look up.
#include <gtest/gtest.h>

#include "content/free_play/free_play_world.h"
#include "content/free_play/train_roster.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/railway_controller.h"
#include "game/menus/scroll_trains_behaviour.h"
#include "game/track/mail_hook.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

TEST_F(GameTest, TheDrivingHudHoldsItsControlsWhereTheLocomotiveLooks) {
    StartGame();
    auto* controller = engine::FindObjectOfType<MenuController>();
    const engine::Transform& panel = *controller->gameHud->transform().GetChild(0)->GetChild(0);
    for (const char* path :
         {"sliderThrottle", "sliderBrake", "ButtonSafeBrake",
          "SpeedometerBackground/TextSpeedometer", "SpeedometerBackground/Needle",
          "TachometerBackground/TextTachometer", "TachometerBackground/Needle", "ButtonHorn",
          "ButtonBell", "ButtonLight", "ButtonMailHook", "ButtonChangeCamera"})
        EXPECT_NE(panel.Find(path), nullptr) << path;
    VortTrainEngine* locomotive = controller->Locomotive();
    EXPECT_NE(locomotive->sliderThrottle, nullptr);
    EXPECT_NE(locomotive->sliderBrake, nullptr);
    EXPECT_NE(locomotive->textSpeedometer, nullptr);
    EXPECT_NE(locomotive->imageTachometerNeedle, nullptr);
    EXPECT_FLOAT_EQ(locomotive->sliderBrake->value(), 1) << "the convoy stands braked";
}

TEST_F(GameTest, TheStationHudHoldsTheNamedPanelsAndTheTenTrains) {
    StartGame();
    auto* hub = engine::FindObjectOfType<MainMenuManager>();
    ASSERT_NE(hub->WagonAttachedPanel(), nullptr);
    ASSERT_NE(hub->WagonSelectionPanel(), nullptr);
    EXPECT_NE(hub->canvas->transform().Find(MiniMapMenuManager::kLastStationButtonPath), nullptr);
    EXPECT_NE(engine::GameObject::Find("ControlCanvas"), nullptr);
    std::vector<ButtonTrain*> trains = engine::FindObjectsOfType<ButtonTrain>();
    ASSERT_EQ(trains.size(), kTrainRoster.size());
    for (ButtonTrain* train : trains) {
        const RosterEntry& entry = kTrainRoster[static_cast<size_t>(train->index)];
        EXPECT_EQ(train->trainName, entry.shortName);
        // The card's position in the carousel is its train's index.
        EXPECT_EQ(train->transform().GetSiblingIndex(), train->index);
        engine::Transform* mark = train->transform().Find(ButtonTrain::kSelectMark);
        ASSERT_NE(mark, nullptr) << entry.shortName;
        EXPECT_EQ(mark->gameObject().activeSelf(), entry.shortName == "LS08") << entry.shortName;
    }
    // The wagon slot panel waits off screen where the carousel's close puts it.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*hub->WagonAttachedPanel()).anchoredPosition().x,
                    ScrollTrainsBehaviour::kPanelClosedX);
}

// Where a bag hangs, seen from the catch zone of an engine standing beside it facing `facing`
// along the line: within the zone's box across the line and in height, so that the zone sweeps
// through it as the engine passes.
TEST_F(GameTest, EveryMailBagHangsWhereTheHookReaches) {
    StartGame();
    auto* rails = engine::FindObjectOfType<RailwayController>(true);
    ASSERT_NE(rails, nullptr);
    VortTrainEngine* locomotive = engine::FindObjectOfType<MenuController>()->Locomotive();
    auto* hook = locomotive->gameObject().GetComponentInChildren<MailHook>(true);
    ASSERT_NE(hook, nullptr);
    engine::Transform* zone = &hook->transform();
    auto* box = hook->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const TrackLine& line = PackagedFreePlayWorld()->line;
    for (auto [places, facing] :
         {std::pair{&rails->railsRightChild, 1}, std::pair{&rails->railsLeftChild, -1}}) {
        ASSERT_GE(places->size(), 2u);
        for (engine::GameObject* place : *places) {
            engine::Vector3 bag = place->transform().TransformPoint({0, -3.85f, 10.42f});
            // The engine stands on the line where it passes the bag.
            float best = 0, nearest = 1e9f;
            for (float d = 0; d < line.length(); d += 1) {
                float gap = engine::Vector3::Distance(line.PointAt(d), bag);
                if (gap < nearest) {
                    nearest = gap;
                    best = d;
                }
            }
            locomotive->transform().SetPositionAndRotation(
                line.PointAt(best), engine::Quaternion::LookRotation(line.DirectionAt(best) *
                                                                     static_cast<float>(facing)));
            engine::Vector3 local = zone->InverseTransformPoint(bag) - box->center;
            EXPECT_LE(std::fabs(local.x), box->size.x / 2) << place->name() << " at " << best;
            EXPECT_LE(std::fabs(local.y), box->size.y / 2) << place->name() << " at " << best;
        }
    }
}

}  // namespace
}  // namespace free_play_testing
