// The scene objects and child names the game's components look up.
#include <gtest/gtest.h>

#include "content/free_play/train_roster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/scroll_trains_behaviour.h"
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

}  // namespace
}  // namespace free_play_testing
