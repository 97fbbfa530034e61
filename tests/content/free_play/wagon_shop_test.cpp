/*
 * These tests play the station's wagon shop through the touch interface and then compare the
 * convoy data, the cash and the messages. A tap on a train opens its slots, a tap on a slot opens
 * the list of models, a first touch on a model highlights it and a second confirms it. Confirming
 * takes a wagon from the park or buys one, while the buy button adds to the park and leaves the
 * list open. Tests often write cash, park or slots directly after the game has started and before
 * the touch that reads them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/button_selected_behaviour.h"
#include "game/menus/button_wagon_selected_behaviour.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_buy_with_virtual_money_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/menus/wagon_confirm_selector_behaviour.h"
#include "game/menus/wagon_percentage_indicator.h"
#include "game/menus/wagon_selector_behaviour.h"
#include "game/track/train_joint.h"
#include "game_fixture.h"
#include "toolkit/nuv_billing.h"

namespace free_play_testing {
namespace {

using Model = Wagon::WagonModels;

// This path names the parent itself, and slots are fetched as its children by index. The train and
// list paths end in a slash because a name is appended to them.
constexpr const char* kSlots =
    "StationHUD/BannerControll/MoveToLeftAnims/StationBottom/WagonAttachedPanel/WagonScroll/"
    "Viewport/Content";
constexpr const char* kTrains =
    "StationHUD/BannerControll/MoveToLeftAnims/StationBottom/TrainScroll/Viewport/"
    "TrainScrollContent/";
constexpr const char* kList = "StationHUD/WagonSelectionPanel/SelectionPanel/Viewport/WagonList/";
constexpr const char* kBuy = "StationHUD/WagonSelectionPanel/SelectionPanel/PricePanel/ButtonBuy";
constexpr const char* kPrice = "StationHUD/WagonSelectionPanel/SelectionPanel/PricePanel/PriceText";

// The helpers look up the live objects on each call instead of keeping pointers, so they still
// hold after the convoy is rebuilt. They dereference what they find, so the game must be started
// first.
class WagonShopTest : public GameTest {
  protected:
    MainMenuManager& Menu() { return *engine::FindObjectOfType<MainMenuManager>(); }
    ConvoyManager& Convoys() { return Menu().convoyManager; }
    // A reference into the parking counts, indexed by model, so a test can set the stock as well
    // as read it.
    int32_t& Park(Model m) { return Convoys().wagonParking[static_cast<std::size_t>(m)]; }
    static float Cash() {
        return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);
    }
    static void SetCash(float cash) {
        NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::CASH, cash);
    }
    // The row is the number already owned, so row 0 prices the first wagon and row 19 the
    // twentieth. Columns start at the model with value 1, so a model with value 0 must not be
    // passed: its index would wrap round.
    static int32_t Price(int32_t owned, Model m) {
        return MiniMapTrainManager::WagonPrice[static_cast<std::size_t>(owned)]
                                              [static_cast<std::size_t>(m) - 1];
    }
    static std::string Message() {
        return engine::FindObjectOfType<MiniMapNoMoneyBhehaviour>()->messageText->text;
    }
    // The selected train's own list, by reference: assigning to an element couples a wagon without
    // going through the shop or paying.
    std::vector<Wagon>& Slots() { return Convoys().SelectedTrain().WagonAttachedList; }
    static engine::GameObject& Slot(int i) {
        return Object(kSlots).transform().GetChild(i)->gameObject();
    }
    static engine::GameObject& ModelButton(Model m) {
        return Object(kList + ("Model" + ToString(m)));
    }
    static std::string PriceText() { return Object(kPrice).GetComponent<engine::Text>()->text; }

    // A fresh game with the LS08's slot panel open at New York.
    void OpenSlots(const std::string& train = "TrainLS08") {
        StartGame();
        Tap(kTrains + train);
        Frames(45);
    }
    // Touches slot i and lets the list open and slide.
    void TouchSlot(int i) {
        Tap(Slot(i));
        Frames(40);
    }
    // Tells whether a touch at the centre of the object would reach it. The topmost hit may be a
    // child of the button, so the walk goes up through the parents until it meets the object. A
    // button that is covered, or has nothing hit at its centre, counts as not shown.
    static bool OnScreen(engine::GameObject& o) {
        const engine::Vector2 at = engine::RectTransform::Of(o).ScreenBounds().center();
        for (engine::GameObject* hit = engine::EventSystem::RaycastTop(at); hit;
             hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
            if (hit == &o)
                return true;
        return false;
    }
    // A touch on a model the list shows; one it does not show is dragged under the slot, as a
    // finger would, and settles there highlighted.
    void TouchModel(Model m) {
        // One call only highlights the model, by either way. A second call for the same model
        // finds it under the slot and taps it, which confirms the choice, so tests that want a
        // purchase call this twice.
        engine::GameObject& button = ModelButton(m);
        if (OnScreen(button)) {
            Tap(button);
            Frames(20);
            return;
        }
        engine::GameObject& indicator =
            Object("StationHUD/WagonSelectionPanel/SelectionPanel/WagonSelectIndicator");
        const engine::Vector2 from =
            engine::RectTransform::Of(
                Object("StationHUD/WagonSelectionPanel/SelectionPanel/Viewport"))
                .ScreenBounds()
                .center();
        // The list follows the finger from where the drag began, past the drag threshold.
        const engine::Vector2 start{from.x + 40, from.y};
        // The drag is as long as the gap between button and indicator, measured before the finger
        // goes down. With the indicator at x = 300 and the button at 700, the finger moves 400 to
        // the left and takes the list with it.
        const engine::Vector2 to{start.x + ScreenX(indicator) - ScreenX(button), from.y};
        engine::EventSystem::PointerDown(kTapFinger, from);
        engine::EventSystem::PointerMove(kTapFinger, start);
        Frames(1);
        // Ten equal moves, one a frame, make a drag and not a jump; the last one, at 10/10, ends
        // exactly on the target.
        for (int step = 1; step <= 10; ++step) {
            engine::EventSystem::PointerMove(
                kTapFinger, engine::Vector2::Lerp(start, to, static_cast<float>(step) / 10));
            Frames(1);
        }
        engine::EventSystem::PointerUp(kTapFinger, to);
        Frames(60);
        // A failed assertion here returns only from this helper, and the calling test still runs
        // on.
        ASSERT_TRUE(button.GetComponent<ButtonWagonSelectedBehaviour>()->selected)
            << ToString(m) << " settles highlighted after the drag";
    }
    static float ScreenX(engine::GameObject& o) {
        return engine::RectTransform::Of(o).ScreenBounds().center().x;
    }
};

TEST_F(WagonShopTest, TheListSlidesTheTouchedModelUnderTheSlotWithItsPrice) {
    OpenSlots();
    ASSERT_EQ(Object(kSlots).transform().childCount(), 2) << "the LS08 has two slots";
    TouchSlot(1);
    EXPECT_TRUE(Menu().ScroolDownOn);
    EXPECT_EQ(Menu().wagonSelectedIndex, 1);
    EXPECT_NEAR(ScreenX(ModelButton(Model::Empty)), ScreenX(Slot(1)), 1.0f)
        << "the slot's own model stands under it";
    // The lookup finding nothing is how these tests see that a button or panel is not showing.
    EXPECT_EQ(engine::GameObject::Find(kBuy), nullptr) << "no price for no wagon";
    TouchModel(Model::Coal_Wagon);
    EXPECT_NEAR(ScreenX(ModelButton(Model::Coal_Wagon)), ScreenX(Slot(1)), 1.0f);
    EXPECT_EQ(PriceText(), std::to_string(Price(0, Model::Coal_Wagon)));
    EXPECT_TRUE(
        ModelButton(Model::Coal_Wagon).transform().Find("SelectMark")->gameObject().activeSelf());
}

TEST_F(WagonShopTest, ASecondTouchBuysAWagonIntoTheSlotAndRebuildsTheConvoy) {
    OpenSlots();
    const float cash = Cash();
    VortTrainEngine* before = engine::FindObjectOfType<MenuController>()->Locomotive();
    // The car count is copied now because the purchase replaces the locomotive. Afterwards the old
    // pointer is only compared, never followed.
    const std::size_t cars = before->convoy.size();
    TouchSlot(0);
    TouchModel(Model::Coal_Wagon);
    TouchModel(Model::Coal_Wagon);
    Frames(5);
    EXPECT_FLOAT_EQ(Cash(), cash - static_cast<float>(Price(0, Model::Coal_Wagon)));
    EXPECT_EQ(Slots()[0].model, Model::Coal_Wagon);
    // The purchase goes through the park, so a count of 1 here would mean the wagon was added but
    // not taken out for the slot.
    EXPECT_EQ(Park(Model::Coal_Wagon), 0) << "bought into the park and straight out again";
    EXPECT_EQ(Convoys().WagonsOwned(Model::Coal_Wagon), 1);
    EXPECT_FALSE(Menu().ScroolDownOn);
    EXPECT_EQ(Message(), MiniMapBuyWithVirtualMoneyBehaviour::kFirstWagonMessage);
    VortTrainEngine* after = engine::FindObjectOfType<MenuController>()->Locomotive();
    ASSERT_NE(after, before) << "the convoy on the track was rebuilt";
    EXPECT_EQ(after->convoy.size(), cars + 1);
    EXPECT_NE(ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager)),
              std::nullopt);
    // The saved convoy is read back as well, so the purchase must be stored at once and not just
    // changed in memory. The check before this one shows that the text parses.
    EXPECT_EQ(ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager))
                  ->SelectedTrain()
                  .WagonAttachedList[0]
                  .model,
              Model::Coal_Wagon);
}

TEST_F(WagonShopTest, TheNineteenthAfterTwentyShowsMaxAndTheLimitRefusesMore) {
    OpenSlots();
    SetCash(1e7f);
    // Nineteen in the park make the next one the twentieth, the last allowed. The cash is set far
    // above the price, so only the limit can refuse the press after it.
    Park(Model::Coal_Wagon) = 19;
    TouchSlot(0);
    TouchModel(Model::Coal_Wagon);
    EXPECT_EQ(PriceText(), std::to_string(Price(19, Model::Coal_Wagon)));
    Tap(kBuy);
    EXPECT_FLOAT_EQ(Cash(), 1e7f - static_cast<float>(Price(19, Model::Coal_Wagon)));
    EXPECT_EQ(PriceText(), WagonSelectorBehaviour::kMaxText);
    const float cash = Cash();
    Tap(kBuy);
    EXPECT_FLOAT_EQ(Cash(), cash);
    EXPECT_EQ(Message(), MiniMapBuyWithVirtualMoneyBehaviour::kLimitMessage);
    EXPECT_EQ(Park(Model::Coal_Wagon), 20);
}

TEST_F(WagonShopTest, TheBuyButtonShowsWhatTheNextPressCosts) {
    OpenSlots();
    SetCash(1e7f);
    TouchSlot(0);
    TouchModel(Model::Corn_Wagon);
    // The highlight stays between presses, and each press adds one to the number owned, so price
    // rows 0, 1 and 2 are met in turn. The text is read before the press, since it must show what
    // that press will take.
    for (int owned = 0; owned < 3; ++owned) {
        EXPECT_EQ(PriceText(), std::to_string(Price(owned, Model::Corn_Wagon)));
        const float cash = Cash();
        Tap(kBuy);
        EXPECT_FLOAT_EQ(Cash(), cash - static_cast<float>(Price(owned, Model::Corn_Wagon)));
    }
}

TEST_F(WagonShopTest, ASwapReturnsTheOldWagonToTheParkEmpty) {
    OpenSlots();
    Slots()[0] = Wagon(Model::Coal_Wagon, 0);
    // The old wagon is full, so a load carried over to the new one by mistake would show. The park
    // holds only counts by model and keeps no load.
    Slots()[0].carrying = Slots()[0].maxCapacity;
    Park(Model::Corn_Wagon) = 2;
    const float cash = Cash();
    TouchSlot(0);
    TouchModel(Model::Corn_Wagon);
    TouchModel(Model::Corn_Wagon);
    EXPECT_EQ(Slots()[0].model, Model::Corn_Wagon);
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 0);
    EXPECT_EQ(Park(Model::Coal_Wagon), 1);
    // One of the two parked corn wagons moves into the slot and the coal wagon takes a place in
    // the park, with no purchase.
    EXPECT_EQ(Park(Model::Corn_Wagon), 1);
    EXPECT_FLOAT_EQ(Cash(), cash) << "a wagon from the park costs nothing";
}

TEST_F(WagonShopTest, NoWagonForASlotChargesNothingAndParksTheOldOne) {
    OpenSlots();
    Slots()[1] = Wagon(Model::Fruit_Wagon, 0);
    const float cash = Cash();
    TouchSlot(1);
    // Empty is a choice in the list like the others: the first touch highlights it and the second
    // uncouples the wagon.
    TouchModel(Model::Empty);
    TouchModel(Model::Empty);
    EXPECT_EQ(Slots()[1].model, Model::Empty);
    EXPECT_EQ(Park(Model::Fruit_Wagon), 1);
    EXPECT_FLOAT_EQ(Cash(), cash);
}

TEST_F(WagonShopTest, WithoutTheMoneyTheListClosesAndNothingChanges) {
    OpenSlots();
    // One short of the first wagon's price, the closest whole amount that must still be refused.
    SetCash(static_cast<float>(Price(0, Model::Gold_Wagon)) - 1);
    TouchSlot(0);
    TouchModel(Model::Gold_Wagon);
    TouchModel(Model::Gold_Wagon);
    Frames(40);
    EXPECT_EQ(Slots()[0].model, Model::Empty);
    EXPECT_EQ(Convoys().WagonsOwned(Model::Gold_Wagon), 0);
    EXPECT_EQ(Message(), WagonConfirmSelectorBehaviour::kNoMoneyMessage);
    EXPECT_FALSE(Menu().ScroolDownOn);
    EXPECT_EQ(engine::GameObject::Find("StationHUD/WagonSelectionPanel/SelectionPanel"), nullptr);
}

TEST_F(WagonShopTest, AllTwentyCoupledKeepsTheLimitMessage) {
    OpenSlots("TrainVORTAN");
    SetCash(1e7f);
    for (Wagon& slot : Slots())
        slot = Wagon(Model::Coal_Wagon, 0);
    ASSERT_EQ(Convoys().WagonsOwned(Model::Coal_Wagon), 20);
    // Emptying slot 3 leaves 19 coal wagons, and the one put on the first purchased train brings
    // the count back to 20. That gives a free slot with none left in the park, and the limit must
    // count wagons coupled to other trains.
    Slots()[3] = Wagon(Model::Empty, 0);
    Convoys().purchasedTrains[0].WagonAttachedList[0] = Wagon(Model::Coal_Wagon, 0);
    TouchSlot(3);
    TouchModel(Model::Coal_Wagon);
    TouchModel(Model::Coal_Wagon);
    EXPECT_EQ(Message(), MiniMapBuyWithVirtualMoneyBehaviour::kLimitMessage);
    EXPECT_EQ(Slots()[3].model, Model::Empty);
}

TEST_F(WagonShopTest, TheBuyButtonDoesNothingWithoutAHighlightedWagonOnScreen) {
    OpenSlots();
    const float cash = Cash();
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
    // The button's handler is called directly, since there is no button to tap in these two
    // states. It must report false and leave the cash alone.
    EXPECT_FALSE(hub->OnMiniMapBuyWithVirtualMoney()) << "the list is closed";
    TouchSlot(0);
    EXPECT_FALSE(hub->OnMiniMapBuyWithVirtualMoney()) << "no wagon highlighted";
    EXPECT_FLOAT_EQ(Cash(), cash);
    EXPECT_NE(Message(), MiniMapBuyWithVirtualMoneyBehaviour::kNoMoneyMessage);
}

TEST_F(WagonShopTest, TouchingAnotherSlotMovesTheIndicatorAndTheSameSlotCloses) {
    OpenSlots();
    TouchSlot(0);
    engine::GameObject& indicator =
        Object("StationHUD/WagonSelectionPanel/SelectionPanel/WagonSelectIndicator");
    EXPECT_NEAR(ScreenX(indicator), ScreenX(Slot(0)), 1.0f);
    TouchSlot(1);
    EXPECT_TRUE(Menu().ScroolDownOn);
    EXPECT_EQ(Menu().wagonSelectedIndex, 1);
    EXPECT_NEAR(ScreenX(indicator), ScreenX(Slot(1)), 1.0f);
    // A touch on the slot that is already open closes the list and sets the index back to -1,
    // meaning no slot.
    TouchSlot(1);
    EXPECT_FALSE(Menu().ScroolDownOn);
    EXPECT_EQ(Menu().wagonSelectedIndex, -1);
    EXPECT_EQ(engine::GameObject::Find("StationHUD/WagonSelectionPanel/SelectionPanel"), nullptr);
}

TEST_F(WagonShopTest, LoadBarsShowEveryFullTenth) {
    OpenSlots();
    struct Case {
        float load;
        int bars;
    };
    // Only a full tenth lights a bar: 0.35 gives 3 and 0.09 gives none. The 0.1 case checks that
    // the boundary itself counts.
    for (const Case& c : {Case{0.35f, 3}, Case{0.09f, 0}, Case{1.0f, 10}, Case{0.1f, 1}}) {
        Slots()[0] = Wagon(Model::Coal_Wagon, 0);
        Slots()[0].carrying = std::floor(Slots()[0].maxCapacity * c.load);
        // The slot was changed behind the shop's back, so the bars are refreshed by hand before
        // they are counted.
        engine::FindObjectOfType<WagonPercentageIndicator>()->UpdatePercentageBars();
        engine::Transform* bars = Slot(0).transform().Find(WagonPercentageIndicator::kBarsContent);
        int lit = 0;
        for (engine::Transform* bar : bars->children())
            lit += bar->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.bars) << c.load;
    }
}

}  // namespace
}  // namespace free_play_testing

namespace free_play_testing {
namespace {

// The shop belongs to the stop. A list left open goes with the departure, and on the road, a
// pause included, the slots change nothing; back at a station it works again.
TEST_F(WagonShopTest, OffAStationTheShopChangesNothing) {
    OpenSlots();
    TouchSlot(0);
    TouchModel(Model::Coal_Wagon);
    ASSERT_TRUE(Menu().ScroolDownOn);
    // The button is looked up while the list is open, because it is passed to the confirm call
    // later, when the list is closed.
    engine::GameObject& coal = ModelButton(Model::Coal_Wagon);
    const float cash = Cash();
    Tap("StationHUD/DeppartButton");
    EXPECT_FALSE(Menu().ScroolDownOn) << "the departure closed the list";
    EXPECT_EQ(engine::GameObject::Find(kBuy), nullptr);

    auto* controller = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = controller->Locomotive();
    // Both waits have a frame limit, so a train that never leaves fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 600 && !controller->gameHud->activeInHierarchy(); ++i)
        Frames(1);
    locomotive->sliderBrake->SetValue(0);
    locomotive->sliderThrottle->SetValue(1);
    for (int i = 0; i < 3000 && Menu().isInStation; ++i)
        Frames(1);
    ASSERT_FALSE(Menu().isInStation);
    Tap("GameHUD/Canvas/ButtonPause");
    Frames(2);
    // A slot touch that still reaches the shop says why and opens nothing.
    engine::PointerEventData touch;
    // The click handler is called directly, to test the shop's own refusal whatever the map lets a
    // finger reach.
    Slot(0).GetComponent<ButtonSelectedBehaviour>()->OnPointerClick(touch);
    Frames(40);
    EXPECT_FALSE(Menu().ScroolDownOn);
    EXPECT_EQ(Message(), DropDownWagonSelectorBehaviour::kOnlyAtStationMessage);
    // The index is set by hand to look like an open slot 0, so that the confirm step has to refuse
    // by itself and cannot rely on the list being closed.
    Menu().wagonSelectedIndex = 0;
    Menu().OnWagonConfirm(&coal);
    Frames(2);
    EXPECT_EQ(controller->Locomotive(), locomotive) << "not respawned under the map";
    EXPECT_EQ(Slots()[0].model, Model::Empty);
    EXPECT_FLOAT_EQ(Cash(), cash);

    // Going back to the station shows that the refusal depends on where the train is and does not
    // last.
    Tap("ControlCanvas/MapScroll/ButtonLastStation");
    Frames(60);
    ASSERT_TRUE(Menu().isInStation);
    Tap(kTrains + std::string("TrainLS08"));
    Frames(45);
    TouchSlot(0);
    EXPECT_TRUE(Menu().ScroolDownOn) << "at a station the shop opens again";
}

}  // namespace
}  // namespace free_play_testing
