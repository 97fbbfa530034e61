/*
 * Checks how cargo moves between a city's stock, the wagon slots and the player's cash, and what
 * the cards, messages and saved data say afterwards. A case gives the convoy its wagons with
 * StartWith, sets stock or city level, opens a station, and then presses a card through Load or
 * Deliver. StartWith has to come before the city and slot calls, since they work on the game it
 * sets up. DeliveryTest adds a known corn price and a recorder for the cash notice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cargo_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/economy/wagon_load.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/track/train_joint.h"

namespace free_play_testing {
namespace {

using M = Wagon::WagonModels;

// New York is the first owned city: its economy keys are those of position 0.
constexpr int32_t kNewYorkPosition = 0;

// The lookup result is dereferenced unchecked, so call this only after StartWith, when the scene
// holds the panel.
std::string Message() {
    return engine::FindObjectOfType<MiniMapNoMoneyBhehaviour>()->messageStr;
}

// Follows one load through everything it touches: slots, stock, card text, queued cars, message,
// achievement and store.
TEST_F(CargoTest, LoadingFillsMatchingWagonsInSlotOrderAndSavesThemAtOnce) {
    StartWith({Wagon(M::Corn_Wagon, 0), Wagon(M::Products_Wagon, 0), Wagon(M::Empty, 0),
               Wagon(M::Products_Wagon, 0)});
    // 130 t is more than one wagon holds, so slot 1 fills to 100 and slot 3 gets the remaining 30.
    Economy(Cities::New_York).Productions()[0]->CurrentCapacity = 130;
    OpenStation(Cities::New_York);
    ASSERT_TRUE(ProductionCard(0).button->interactable());
    EXPECT_EQ(Text(ProductionCard(0), "Cargo"), "PRODUCTS");
    EXPECT_EQ(Text(ProductionCard(0), "CurrentCapacity"), "130");

    // Counted after the station is open, so that flushes made by the setup do not blur the count
    // for the load.
    const int64_t flushes = engine::prefs::CommitCount();
    Load(0);
    EXPECT_EQ(engine::prefs::CommitCount(), flushes + 1) << "one flush for the whole load";
    EXPECT_FLOAT_EQ(Slots()[1].carrying, 100);
    EXPECT_FLOAT_EQ(Slots()[3].carrying, 30);
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 0) << "a corn wagon takes no products";
    EXPECT_EQ(Slots()[1].cityOrigin, Cities::New_York);
    EXPECT_EQ(Slots()[3].cityOrigin, Cities::New_York);
    EXPECT_DOUBLE_EQ(Economy(Cities::New_York).Productions()[0]->CurrentCapacity, 0);
    EXPECT_EQ(Text(ProductionCard(0), "CurrentCapacity"), "0");
    // Slots 1 and 3 of the VORTAN are cars 2 and 4, behind the tender.
    EXPECT_EQ(Departure().goodsAnimations.Cars(), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(Message(), CardProductionBehaviour::kFirstLoadMessage);
    EXPECT_EQ(engine::prefs::GetInt(keys::AchievementKey(keys::kAchievementLoadCargo)), 1);

    // Wagons and stock are in the store together.
    std::vector<Wagon> stored = StoredSlots();
    // These come from the store, not from the live slots, so they fail if the load changes memory
    // alone.
    EXPECT_FLOAT_EQ(stored[1].carrying, 100);
    EXPECT_FLOAT_EQ(stored[3].carrying, 30);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::CityStockKey(0, kNewYorkPosition), -1), 0);
}

// One load into a single products wagon: its cargo and the city's stock before, both after, and
// whether the wagon's car is queued for the loading scene.
struct TopUpCase {
    const char* name;
    float carrying;
    double stock;
    float carryingAfter;
    double stockAfter;
    bool animated;
};

TEST_F(CargoTest, TopUpsAndFractionsOfStock) {
    // In the first row the wagon has room for 20 of the 50 t, so 30 stay. In the second, 40 of the
    // 40.9 t move and the fraction stays in the city.
    const std::vector<TopUpCase> cases{
        {"a partly filled wagon is topped up without a scene", 80, 50, 100, 30, false},
        {"only whole tons leave the city", 0, 40.9, 40, 0.9, true},
        {"less than a ton does nothing", 0, 0.7, 0, 0.7, false},
    };
    StartWith({Wagon(M::Products_Wagon, 0)});
    // The station is opened once for all rows, so a row has to set cargo and stock itself and not
    // rely on what the row before left.
    OpenStation(Cities::New_York);
    for (const TopUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Slots()[0].carrying = c.carrying;
        // Without this the car queued by the second row would still be there in the third, which
        // expects none.
        Departure().goodsAnimations.Clear();
        Production& products = *Economy(Cities::New_York).Productions()[0];
        products.CurrentCapacity = c.stock;
        Load(0);
        EXPECT_FLOAT_EQ(Slots()[0].carrying, c.carryingAfter);
        // Compared with a tolerance because 40.9 - 40 is not exactly 0.9 in floating point.
        EXPECT_NEAR(products.CurrentCapacity, c.stockAfter, 1e-6);
        // Car 0 is the tender, so slot 0 is car 1.
        EXPECT_EQ(Departure().goodsAnimations.Contains(1), c.animated);
    }
}

// 100 people are shared out in slot order: 20 fill the first wagon, 50 the third, and the last
// takes the remaining 30 although it has 35 seats. The coal wagon between them is skipped.
TEST_F(CargoTest, PassengersBoardAnyPassengerModelUpToItsOwnCapacity) {
    StartWith({Wagon(M::People_20, 0), Wagon(M::Coal_Wagon, 0), Wagon(M::People_50, 0),
               Wagon(M::People_35, 0)});
    // Levels count from 0 here but from 1 on the cards, so 5 opens the slot whose lock reads LEVEL
    // 6.
    City& newYork = Upgraded(Cities::New_York, 5);
    ASSERT_EQ(newYork.Productions()[2]->Cargo, Wagon::CargoType::People);
    newYork.Productions()[2]->CurrentCapacity = 100;
    OpenStation(Cities::New_York);
    // An unlocked slot shows this wording, spelled exactly so, while a locked one shows PEOPLE.
    EXPECT_EQ(Text(ProductionCard(2), "Cargo"), "PASSANGERS");
    Load(2);
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 20);
    EXPECT_FLOAT_EQ(Slots()[2].carrying, 50);
    EXPECT_FLOAT_EQ(Slots()[3].carrying, 30);
    EXPECT_FLOAT_EQ(Slots()[1].carrying, 0);
}

// The refused load must leave stock, slot and achievement alone; the message is its only effect
// checked here.
TEST_F(CargoTest, WithoutAMatchingWagonNothingMovesAndThePlayerIsTold) {
    StartWith({Wagon(M::Corn_Wagon, 0)});
    Economy(Cities::New_York).Productions()[0]->CurrentCapacity = 60;
    OpenStation(Cities::New_York);
    Load(0);
    EXPECT_EQ(Message(), CardProductionBehaviour::kNoWagonMessage);
    EXPECT_DOUBLE_EQ(Economy(Cities::New_York).Productions()[0]->CurrentCapacity, 60);
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 0);
    // Any value but 1 counts as not earned, so the test does not depend on what an unset key
    // returns.
    EXPECT_NE(engine::prefs::GetInt(keys::AchievementKey(keys::kAchievementLoadCargo)), 1);
}

TEST_F(CargoTest, AwayFromTheConvoysCityTheButtonsStayOffAndPressesChangeNothing) {
    // One loaded and one empty wagon, so that the convoy has both cargo to lose and room to gain.
    StartWith({Wagon(M::Corn_Wagon, 40), Wagon(M::Corn_Wagon, 0)});
    City& kansas = Upgraded(Cities::Kansas_City, 1);
    kansas.Productions()[0]->CurrentCapacity = 80;
    const float cash = Cash();
    OpenStation(Cities::Kansas_City);
    EXPECT_FALSE(ProductionCard(0).button->interactable());
    for (int card = 0; card < CardDeliveryBehaviour::kCards; ++card)
        EXPECT_FALSE(DeliveryCard(card).button->interactable()) << card;
    // Even a press that reaches the handler is refused.
    ProductionCard(0).OnLoadCargo();
    DeliveryCard(0).OnDeliveryCargo();
    EXPECT_DOUBLE_EQ(kansas.Productions()[0]->CurrentCapacity, 80);
    EXPECT_FLOAT_EQ(Slots()[1].carrying, 0);
    EXPECT_FLOAT_EQ(Cash(), cash);
}

// The button was on when the panel was drawn, so the refusal has to come from a check made at the
// moment of the press.
TEST_F(CargoTest, APanelLeftOpenWhileTheConvoyLeavesNoLongerLoads) {
    StartWith({Wagon(M::Products_Wagon, 0)});
    Economy(Cities::New_York).Productions()[0]->CurrentCapacity = 50;
    OpenStation(Cities::New_York);
    ASSERT_TRUE(ProductionCard(0).button->interactable());
    // The convoy sets off with the panel still up.
    VortTrainEngine* locomotive = engine::FindObjectOfType<MenuController>()->Locomotive();
    // Station flag and speed are set by hand in place of a real departure, which keeps the panel
    // as it was drawn.
    engine::FindObjectOfType<MainMenuManager>()->isInStation = false;
    locomotive->speed = 3;
    ProductionCard(0).OnLoadCargo();
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 0);
    EXPECT_FALSE(ProductionCard(0).button->interactable()) << "the press refreshed the card";
}

// New York at level 1 buys corn in delivery slot 5, shown on card 1.
class DeliveryTest : public CargoTest {
  protected:
    // Opens New York's station view with corn paying `pricePerFullWagon` / 100 per ton.
    void OpenNewYorkBuyingCorn(int32_t pricePerFullWagon) {
        // The row index must equal the level passed to Upgraded below. The price is per full wagon
        // of 100 t, so 900 shows as 9 per ton.
        MiniMapTrainManager::LevelUpgradeDelivery[1][static_cast<size_t>(M::Corn_Wagon)] =
            pricePerFullWagon;
        Upgraded(Cities::New_York, 1);
        OpenStation(Cities::New_York);
        ShowTab("DeliveryToggle");
    }
    // Records notices from this call on. The texts pile up, so their number can be checked, while
    // colour and seconds keep only the latest values.
    void WatchNotices() {
        MiniMapTrainManager::moneyNotice.Add(
            this, [this](const std::string& text, engine::Color color, int32_t seconds) {
                notices.push_back(text);
                noticeColor = color;
                noticeSeconds = seconds;
            });
    }
    // The handler writes into this fixture, so it must be gone before the members are. The removal
    // also runs in tests that never called WatchNotices.
    ~DeliveryTest() override { MiniMapTrainManager::moneyNotice.Remove(this); }

    std::vector<std::string> notices;
    engine::Color noticeColor;
    int32_t noticeSeconds = 0;
};

// 100 t and 30 t of corn at 9 per ton make 130 X 9 = 1170, and the 50 t of products must not
// count.
TEST_F(DeliveryTest, TwoCornWagonsPayTheirTonsAtTheCardsPriceWithTheGreenNotice) {
    StartWith({Wagon(M::Corn_Wagon, 100), Wagon(M::Products_Wagon, 50), Wagon(M::Corn_Wagon, 30)});
    OpenNewYorkBuyingCorn(900);
    CardDeliveryBehaviour& corn = DeliveryCard(1);
    EXPECT_EQ(Text(corn, "Cargo"), "CORN");
    EXPECT_EQ(Text(corn, "Price"), "9 X 130");
    EXPECT_EQ(Text(corn, "Result"), " = 1170");
    ASSERT_TRUE(corn.button->interactable());
    WatchNotices();
    const float before = Cash();
    const int64_t flushes = engine::prefs::CommitCount();
    Deliver(1);
    EXPECT_EQ(engine::prefs::CommitCount(), flushes + 1) << "one flush for the whole delivery";
    EXPECT_FLOAT_EQ(Cash(), before + 1170);
    // Comparing the whole list also proves that the delivery raised a single notice.
    EXPECT_EQ(notices, std::vector<std::string>{"+ $ 1,170"});
    EXPECT_EQ(noticeColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(noticeSeconds, 1);
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 0);
    EXPECT_FLOAT_EQ(Slots()[2].carrying, 0);
    EXPECT_FLOAT_EQ(Slots()[1].carrying, 50) << "products stay on board";
    EXPECT_EQ(Slots()[0].model, M::Corn_Wagon) << "the wagon keeps its model";
    EXPECT_TRUE(Hub().CashRegisterSound->isPlaying());
    // The card is still open and must be redrawn after the sale, with the price kept and no tons
    // left.
    EXPECT_EQ(Text(corn, "Price"), "9 X 0");
    EXPECT_EQ(Message(), CardDeliveryBehaviour::kFirstDeliveryMessage);
    // The cash and the emptied wagons reached the store together: the cargo cannot be paid
    // twice after a kill.
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::WalletKey("CASH")), before + 1170);
    std::vector<Wagon> stored = StoredSlots();
    EXPECT_FLOAT_EQ(stored[0].carrying, 0);
    EXPECT_FLOAT_EQ(stored[2].carrying, 0);
}

// One delivery of corn: the price and load going in, then the two card texts, the cash gained and
// whether a notice appears.
struct PriceCase {
    const char* name;
    int32_t pricePerFullWagon;
    float tons;
    const char* price;
    const char* result;
    // The exact gain, which can differ from the whole number shown in the result text.
    float gain;
    bool notice;
};

class DeliveryPriceTest : public DeliveryTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(DeliveryPriceTest, TheCardShowsWhatTheDeliveryPays) {
    const PriceCase& c = GetParam();
    // A wagon holds 100 t.
    const float first = std::min(c.tons, 100.0f);
    // Splits the load over two wagons: 130 t become 100 and 30, while 1 t becomes 1 and 0.
    StartWith({Wagon(M::Corn_Wagon, first), Wagon(M::Corn_Wagon, c.tons - first)});
    OpenNewYorkBuyingCorn(c.pricePerFullWagon);
    EXPECT_EQ(Text(DeliveryCard(1), "Price"), c.price);
    EXPECT_EQ(Text(DeliveryCard(1), "Result"), c.result);
    WatchNotices();
    const float before = Cash();
    Deliver(1);
    // The tolerance covers the rounding of adding a fraction such as 0.6 to a float balance.
    EXPECT_NEAR(Cash(), before + c.gain, 1e-3);
    EXPECT_EQ(notices.size(), c.notice ? 1u : 0u);
}

// 950 / 100 X 130 gives 1235. 60 / 100 X 1 gives 0.6, which the card shows as 0 and which raises
// no notice, yet the cash still grows by it. The case names become part of the test names, so
// GoogleTest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Prices, DeliveryPriceTest,
    ::testing::Values(PriceCase{"Fraction", 950, 130, "9.5 X 130", " = 1235", 1235, true},
                      PriceCase{"GainBelowOne", 60, 1, "0.6 X 1", " = 0", 0.6f, false}),
    [](const ::testing::TestParamInfo<PriceCase>& p) { return std::string(p.param.name); });

// Delivery has to clear the visible load as well as the number in the slot, without touching the
// wagon's body or its neighbours.
TEST_F(DeliveryTest, ADeliveryRemovesExactlyTheLoadTheSceneLeft) {
    StartWith({Wagon(M::Corn_Wagon, 100), Wagon(M::Corn_Wagon, 0)});
    auto* controller = engine::FindObjectOfType<MenuController>();
    std::vector<TrainJoint*>& cars = controller->Locomotive()->convoy;
    // Guards the indexes 1 and 2 used below.
    ASSERT_EQ(cars.size(), 3u) << "tender and two wagons";
    engine::GameObject& loaded = cars[1]->gameObject();
    // Built by hand in place of the loading scene: a child of the first wagon, marked as cargo by
    // its WagonLoad component.
    engine::GameObject* load = engine::CreateGameObject("CornHeap", &loaded.transform());
    load->AddComponent<WagonLoad>();
    const int childrenBefore = cars[2]->transform().childCount();
    OpenNewYorkBuyingCorn(900);
    Deliver(1);
    // Gives a removal that only takes effect at the end of a frame time to happen.
    Frames(1);
    EXPECT_FALSE(HasWagonLoad(loaded));
    EXPECT_NE(loaded.transform().Find("MeshPivot"), nullptr) << "the wagon keeps its body";
    EXPECT_EQ(cars[2]->transform().childCount(), childrenBefore) << "the empty wagon is untouched";
}

// Checks the lock texts of a new city first, then the upgrade previews of a city that has no
// further level to show.
TEST_F(CargoTest, LockedSlotsAndTheTopLevelOnTheCards) {
    StartWith({});
    OpenStation(Cities::New_York);
    EXPECT_EQ(LockedText(ProductionCard(0)), "");
    EXPECT_EQ(LockedText(ProductionCard(1)), "UNLOCK ON \n LEVEL 2.");
    EXPECT_EQ(LockedText(ProductionCard(2)), "UNLOCK ON \n LEVEL 6.");
    EXPECT_EQ(Text(ProductionCard(2), "Cargo"), "PEOPLE") << "a locked slot names the cargo as is";
    const std::vector<std::string> delivery{"", "UNLOCK ON \n LEVEL 2.", "UNLOCK ON \n LEVEL 4.",
                                            "UNLOCK ON \n LEVEL 6.", "UNLOCK ON \n LEVEL 8."};
    for (int card = 0; card < CardDeliveryBehaviour::kCards; ++card)
        EXPECT_EQ(LockedText(DeliveryCard(card)), delivery[static_cast<size_t>(card)]) << card;
    EXPECT_EQ(Text(DeliveryCard(1), "Cargo"), "CORN WAGON");

    Upgraded(Cities::New_York, kMaxCityLevel);
    OpenStation(Cities::New_York);
    engine::RectTransform* previews = Detail().upgradeContent;
    // Both kinds of card share one parent, with production at children 0, 2 and 4 and delivery at
    // the other five, so a change in their order breaks these two loops.
    for (int child : {0, 2, 4}) {
        EXPECT_EQ(Text(CardOf<CardProductionBehaviour>(previews, child), "MaxCapacity"), "MAX");
        EXPECT_EQ(Text(CardOf<CardProductionBehaviour>(previews, child), "TonPerHour"), "MAX");
    }
    for (int child : {1, 3, 5, 6, 7})
        EXPECT_EQ(Text(CardOf<CardDeliveryBehaviour>(previews, child), "Price"), "MAX") << child;
}

// Half an hour adds half the hourly rate, and a long absence stops at the maximum.
TEST_F(CargoTest, StockGrowsWithTheClockWhenThePanelOpens) {
    StartWith({});
    Production& products = *Economy(Cities::New_York).Productions()[0];
    products.CurrentCapacity = 10;
    const double rate = products.ProductionTonPerHour;
    // With a rate of 0 the growth check would pass without any growth.
    ASSERT_GT(rate, 0);
    // The test moves the game's clock itself, so no real time has to pass.
    clockNow += std::chrono::minutes(30);
    OpenStation(Cities::New_York);
    EXPECT_NEAR(products.CurrentCapacity, 10 + rate / 2, 1e-6);
    // The card drops the fraction instead of rounding: 12.5 t would read 12.
    EXPECT_EQ(Text(ProductionCard(0), "CurrentCapacity"),
              std::to_string(static_cast<int>(10 + rate / 2)));
    clockNow += std::chrono::hours(100);
    OpenStation(Cities::New_York);
    EXPECT_DOUBLE_EQ(products.CurrentCapacity, products.MaximumCapacity) << "capped at the limit";
}

// Products go into slot 1, which is car 2. Loading it twice must leave one entry, and the corn
// delivery from slot 0 between the loads must add none.
TEST_F(DeliveryTest, ACarIsQueuedOnceAndTheQueueFollowsARespawn) {
    StartWith({Wagon(M::Corn_Wagon, 0), Wagon(M::Products_Wagon, 0)});
    City& newYork = Economy(Cities::New_York);
    OpenNewYorkBuyingCorn(900);
    ShowTab(MiniMapDetailShowBehaviour::kProductionToggle);
    newYork.Productions()[0]->CurrentCapacity = 40;
    Load(0);
    ShowTab("DeliveryToggle");
    // Cargo is written straight into the slot, so the delivery has something to sell without a
    // load that would queue car 1.
    Slots()[0].carrying = 10;
    Deliver(1);
    ShowTab(MiniMapDetailShowBehaviour::kProductionToggle);
    newYork.Productions()[0]->CurrentCapacity = 40;
    // Emptied so that the second load starts from an empty wagon, the kind that queues a car; a
    // top-up would prove nothing.
    Slots()[1].carrying = 0;
    Load(0);
    EXPECT_EQ(Departure().goodsAnimations.Cars(), std::vector<int32_t>{2});

    // A respawn of the same train (another station) keeps the loaded car queued.
    engine::FindObjectOfType<MenuController>()->ChangeStation(Cities::Boston);
    // The respawn needs frames to run before the queue can be judged.
    Frames(2);
    EXPECT_EQ(Departure().goodsAnimations.Cars(), std::vector<int32_t>{2});
    // Once its cargo is gone, a respawn drops it.
    Slots()[1].carrying = 0;
    engine::FindObjectOfType<MenuController>()->ChangeStation(Cities::New_York);
    Frames(2);
    EXPECT_TRUE(Departure().goodsAnimations.Cars().empty());
}

// Runs a delivery and then a load in one session and reads the log of both.
TEST_F(DeliveryTest, LoadingAndDeliveringLogNoErrors) {
    // Created before StartWith, so lines logged during the setup are captured too.
    engine::LogCapture log;
    StartWith({Wagon(M::Products_Wagon, 0), Wagon(M::Corn_Wagon, 30)});
    Economy(Cities::New_York).Productions()[0]->CurrentCapacity = 20;
    OpenNewYorkBuyingCorn(900);
    Deliver(1);
    ShowTab(MiniMapDetailShowBehaviour::kProductionToggle);
    Load(0);
    EXPECT_FLOAT_EQ(Slots()[0].carrying, 20);
    EXPECT_FLOAT_EQ(Slots()[1].carrying, 0);
    for (const engine::LogCapture::Line& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    // The loop above looks only at the Error level, so this text is searched for separately.
    EXPECT_FALSE(log.Contains("event unsubscribed"));
}

}  // namespace
}  // namespace free_play_testing

namespace free_play_testing {
namespace {

// Selection and standing convoy are made to differ, so a load that followed the selection would
// land in the wrong train.
TEST_F(CargoTest, CargoGoesIntoTheTrainOnTheTrackNotTheOneSelectedInTheCarousel) {
    StartWith({Wagon(Wagon::WagonModels::Products_Wagon, 0)});
    auto& convoys = engine::FindObjectOfType<MainMenuManager>()->convoyManager;
    // A train pressed on the road became the selection, but the VORTAN's convoy stands here.
    convoys.SelectedTrainIndex = static_cast<int32_t>(Train::TrainModels::LS08);
    // The selected train gets an equally fitting empty wagon; without it, its slot could stay at 0
    // merely for lack of room.
    convoys.SelectedTrain().WagonAttachedList[0] = Wagon(Wagon::WagonModels::Products_Wagon, 0);
    Economy(Cities::New_York).Productions()[0]->CurrentCapacity = 60;
    OpenStation(Cities::New_York);
    Load(0);
    // The model's enum value doubles as its index in purchasedTrains.
    const auto vortan = static_cast<size_t>(Train::TrainModels::VORTAN);
    EXPECT_FLOAT_EQ(convoys.purchasedTrains[vortan].WagonAttachedList[0].carrying, 60);
    EXPECT_FLOAT_EQ(convoys.SelectedTrain().WagonAttachedList[0].carrying, 0);
}

}  // namespace
}  // namespace free_play_testing
