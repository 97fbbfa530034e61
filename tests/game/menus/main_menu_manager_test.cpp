// The station menu hub on its own: the stored convoys, the missing panels and its raisers.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "game/menus/main_menu_manager.h"
#include "toolkit/pref_keys.h"

namespace {

using railmoor::ConvoyManager;
using railmoor::MainMenuManager;
using railmoor::Train;
using railmoor::Wagon;

class MainMenuManagerTest : public ::testing::Test {
  protected:
    // The store is opened anew for each test, so it holds only what the test itself writes before
    // calling Wake.
    MainMenuManagerTest() { engine::prefs::OpenInMemory(); }
    // The hub wakes as it is added, with or without the two panels in the scene.
    MainMenuManager& Wake(bool panels = true) {
        // The panels come first because the hub looks them up by name while it wakes; created
        // later, they would be reported as missing.
        if (panels) {
            engine::CreateGameObject("WagonSelectionPanel");
            engine::CreateGameObject("WagonAttachedPanel");
        }
        return *engine::CreateGameObject("Hub")->AddComponent<MainMenuManager>();
    }
    engine::Runtime runtime;
};

TEST_F(MainMenuManagerTest, WithNothingStoredTheConvoysAreTheFreshOnes) {
    MainMenuManager& hub = Wake();
    // The expected value is a default-constructed manager, so this test keeps holding if the
    // starting convoys are changed.
    EXPECT_EQ(hub.convoyManager, ConvoyManager{});
    EXPECT_TRUE(hub.isInStation);
    EXPECT_TRUE(hub.isFirstExec);
    EXPECT_FALSE(hub.ScroolDownOn);
    EXPECT_EQ(hub.wagonSelectedIndex, -1);
    EXPECT_NE(hub.WagonSelectionPanel(), nullptr);
    EXPECT_NE(hub.WagonAttachedPanel(), nullptr);
}

TEST_F(MainMenuManagerTest, StoredConvoysAreReadWhenTheHubWakesAndWrittenBackOnSave) {
    // The changes touch the selection, a wagon and the parking, so a reader that dropped any one
    // of these parts would fail the comparison.
    ConvoyManager stored;
    stored.SelectedTrainIndex = static_cast<int32_t>(Train::TrainModels::VORTAN);
    stored.purchasedTrains[3].WagonAttachedList[0] = Wagon(Wagon::WagonModels::Gold_Wagon, 40);
    stored.wagonParking[6] = 2;
    engine::prefs::SetString(railmoor::keys::kConvoyManager, stored.ToJson());

    MainMenuManager& hub = Wake();
    EXPECT_EQ(hub.convoyManager, stored);

    // Zero differs from the stored VORTAN, so finding it again proves that the save replaced the
    // old text. The wagon check below shows that the rest was written along with it.
    hub.convoyManager.SelectedTrainIndex = 0;
    hub.SaveConvoyStatus();
    auto saved = ConvoyManager::FromJson(engine::prefs::GetString(railmoor::keys::kConvoyManager));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->SelectedTrainIndex, 0);
    EXPECT_EQ(saved->purchasedTrains[3].WagonAttachedList[0].model, Wagon::WagonModels::Gold_Wagon);
}

TEST_F(MainMenuManagerTest, AStoredTextThatDoesNotReadKeepsTheFreshConvoys) {
    // The text ends before its object is closed, so it cannot be parsed.
    engine::prefs::SetString(railmoor::keys::kConvoyManager, "{\"purchasedTrains\": 7");
    // Capturing has to begin before Wake, because the error is written while the hub wakes.
    engine::LogCapture log;
    MainMenuManager& hub = Wake();
    EXPECT_EQ(hub.convoyManager, ConvoyManager{});
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(MainMenuManagerTest, EachMissingPanelIsReported) {
    engine::LogCapture log;
    MainMenuManager& hub = Wake(false);
    // The line does not name the panel, so two missing panels show up as the same text twice.
    EXPECT_EQ(log.Count("FATAL ERROR: ControlCanvas not inserted in this scene"), 2);
    EXPECT_EQ(hub.WagonAttachedPanel(), nullptr);
    hub.InstatiateWagonButtons();  // nothing to fill, nothing breaks
}

TEST_F(MainMenuManagerTest, RaisersWithoutSubscribersWriteTheirLines) {
    MainMenuManager& hub = Wake();
    engine::GameObject* button = engine::CreateGameObject("Button");
    // Pairs the expected line with the call that should cause it. The lambdas capture hub and
    // button by reference, which is fine as both outlive the loop.
    struct Case {
        const char* line;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"ScrollTrainEvent event unsubscribed", [&] { hub.OnScrollTrain(); }},
        {"ReturnScrollTrain event unsubscribed", [&] { hub.OnReturnScrollTrain(); }},
        {"WagonScrollDisplay event unsubscribed", [&] { hub.OnScrollWagons(button); }},
        {"WagonSelection event unsubscribed", [&] { hub.OnWagonSelection(button, 500); }},
        {"WagonConfirm event unsubscribed", [&] { hub.OnWagonConfirm(button); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the counts apart. One matching line and one error in
        // total mean the raiser wrote that line and no other error.
        engine::LogCapture log;
        c.raise();
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST_F(MainMenuManagerTest, RaisersPassTheirArgumentsToEverySubscriberInOrder) {
    MainMenuManager& hub = Wake();
    engine::GameObject* button = engine::CreateGameObject("Button");
    std::vector<std::string> heard;
    // The subscribers use two different owners, the list and the test, so they count as separate
    // subscriptions. The first records its arguments and the second only its turn, which together
    // show both the values and the order.
    hub.WagonSelectionEvent.Add(&heard, [&](engine::GameObject* go, float t) {
        heard.push_back("first " + go->name() + " " + engine::FormatNumber(t));
    });
    hub.WagonSelectionEvent.Add(this,
                                [&](engine::GameObject*, float) { heard.push_back("second"); });
    hub.OnWagonSelection(button, 500);
    EXPECT_EQ(heard, (std::vector<std::string>{"first Button 500", "second"}));
}

}  // namespace
