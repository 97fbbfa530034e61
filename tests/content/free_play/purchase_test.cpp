/*
 * Buys and upgrades stations through the same buttons a player presses and checks the money, the
 * economy's city records, the scene's stations and the stored preferences against each other. A
 * test sets the cash first, then opens a city's station view, which shows an offer if the city is
 * not owned and its detail panel if it is. Prices come from the game's own table, so the tests
 * follow a change in balance. The last test puts the store in a real folder and reads a copy of
 * it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/citie_manager.h"
#include "game/economy/city.h"
#include "game/menus/button_buy_city.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game_fixture.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

constexpr const char* kOffer = "ControlCanvas/BuyCityMenu";
constexpr const char* kBuy = "ControlCanvas/BuyCityMenu/Offer/ButtonBuy";
constexpr const char* kNotNow = "ControlCanvas/BuyCityMenu/Offer/ButtonExit";
constexpr const char* kUpgrade = "ControlCanvas/DetailPanel/ButtonUpgrade";

// Two kinds of object describe a station: the City record in the economy, present once it is
// owned, and the CitieManager in the scene, present for cities not owned too.
class PurchaseTest : public GameTest {
  protected:
    MiniMapMenuManager& Hub() { return *engine::FindObjectOfType<MiniMapMenuManager>(); }
    MiniMapTrainManager& Economy() { return *Hub().trainManager; }
    static float Cash() {
        return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);
    }
    // Writes the wallet directly, so a test can sit exactly at a price or just below it.
    static void SetCash(float cash) {
        NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::CASH, cash);
    }
    // The table is indexed by level, then by city. Row 0 is the price of buying the station, and
    // row n is the price of reaching level n.
    static float StationPrice(Cities city) {
        return static_cast<float>(
            MiniMapTrainManager::levelUpgradeStation[0][static_cast<std::size_t>(city)]);
    }
    static float UpgradePrice(Cities city, int32_t level) {
        return static_cast<float>(MiniMapTrainManager::levelUpgradeStation[static_cast<std::size_t>(
            level)][static_cast<std::size_t>(city)]);
    }
    // Find gives null for a closed offer, so this tells whether the offer is open and not whether
    // the scene contains one.
    static bool OfferOpen() { return engine::GameObject::Find(kOffer) != nullptr; }
    // The station view of a city, as an arrival opens it.
    void OpenStationView(Cities city) {
        Hub().OnMiniMapDetailShowOutside(city);
        Frames(2);
    }
    // Gives the text last set, which may belong to a message that has already gone; whether one is
    // showing needs a separate check.
    static std::string Message() {
        return engine::FindObjectOfType<MiniMapNoMoneyBhehaviour>()->messageText->text;
    }
    // Searches the scene's stations and gives null if none stands for the city, so callers that
    // dereference it rely on the city having a station.
    static CitieManager* Station(Cities city) {
        for (CitieManager* station : engine::FindObjectsOfType<CitieManager>())
            if (station->citie == city)
                return station;
        return nullptr;
    }
};

TEST_F(PurchaseTest, TheOfferShowsThePriceTheNameAndTheCargoOfAStationNotOwned) {
    StartGame();
    OpenStationView(Cities::Winnipeg);
    ASSERT_TRUE(OfferOpen());
    EXPECT_EQ(Object("ControlCanvas/BuyCityMenu/Offer/Name").GetComponent<engine::Text>()->text,
              "WINNIPEG STATION");
    // The price is shown as a whole number, so it is converted to int before the texts are
    // compared.
    EXPECT_EQ(Object("ControlCanvas/BuyCityMenu/Offer/Price/PriceText")
                  .GetComponent<engine::Text>()
                  ->text,
              std::to_string(static_cast<int>(StationPrice(Cities::Winnipeg))));
    auto* produced = Object("ControlCanvas/BuyCityMenu/Offer/ProductionIcons/Icon0")
                         .GetComponent<engine::Image>();
    auto* images = engine::FindObjectOfType<MiniMapDetailShowBehaviour>()->images;
    // Row 0 is the cargo at level 0, the level a bought station starts with.
    EXPECT_EQ(produced->sprite,
              images->CargoIcon(
                  MiniMapTrainManager::LevelProductionMerchandise[0][static_cast<std::size_t>(
                      Cities::Winnipeg)]));
}

TEST_F(PurchaseTest, BuyingWithCashEqualToThePriceLeavesNothingAndShowsTheFirstStage) {
    StartGame();
    // The exact price is the boundary: a purchase that demanded more cash than the price would
    // fail here.
    SetCash(StationPrice(Cities::Winnipeg));
    OpenStationView(Cities::Winnipeg);
    Tap(kBuy);
    Frames(2);
    EXPECT_FLOAT_EQ(Cash(), 0);
    City* bought = Economy().FindCity(Cities::Winnipeg);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->Level, 0);
    // The scene counts building stages from 1 while the economy counts levels from 0, so Level 0
    // shows as 1.
    EXPECT_EQ(Station(Cities::Winnipeg)->cityLevel, 1) << "its first building stage shows";
    EXPECT_FALSE(OfferOpen());
    EXPECT_NE(engine::GameObject::Find("ControlCanvas/DetailPanel"), nullptr)
        << "the new station's detail opens";
    EXPECT_EQ(Message(), ButtonBuyCity::kFirstStationMessage);
    EXPECT_EQ(engine::prefs::GetInt(keys::AchievementKey(keys::kAchievementBuyStation)), 1);
}

TEST_F(PurchaseTest, OnlyTheFirstStationEverShowsTheAchievement) {
    StartGame();
    // Enough for both stations, so a missing message cannot come from a failed purchase.
    SetCash(1e7f);
    for (Cities city : {Cities::Winnipeg, Cities::Chicago}) {
        OpenStationView(city);
        Tap(kBuy);
        Frames(2);
        // The first message has to be closed and gone before the second purchase, or the final
        // check would find it and fail.
        if (city == Cities::Winnipeg) {
            EXPECT_EQ(Message(), ButtonBuyCity::kFirstStationMessage);
            Tap("ControlCanvas/DetailPanel/ButtonClose");
            Frames(150);  // the message slides away
        }
    }
    EXPECT_NE(Economy().FindCity(Cities::Chicago), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ControlCanvas/Message"), nullptr)
        << "no message for the second station";
}

TEST_F(PurchaseTest, AFailedPurchaseChargesNothingAndStillClosesTheOffer) {
    StartGame();
    // One below the price, the nearest whole amount that must be refused.
    SetCash(StationPrice(Cities::Winnipeg) - 1);
    OpenStationView(Cities::Winnipeg);
    Tap(kBuy);
    Frames(2);
    EXPECT_FLOAT_EQ(Cash(), StationPrice(Cities::Winnipeg) - 1);
    EXPECT_EQ(Economy().FindCity(Cities::Winnipeg), nullptr);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(Message(), ButtonBuyCity::kNoMoneyMessage);
    // A refused purchase ends the visit just as declining does, leaving the player at the station
    // with the departure button.
    EXPECT_FALSE(Hub().isInStation) << "the station view it came from closed too";
    EXPECT_NE(engine::GameObject::Find("StationHUD/DeppartButton"), nullptr);
}

TEST_F(PurchaseTest, NotNowClosesTheOfferAndTheStationView) {
    StartGame();
    const float cash = Cash();
    OpenStationView(Cities::Winnipeg);
    Tap(kNotNow);
    Frames(2);
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(Hub().isInStation);
    EXPECT_FALSE(Hub().canvas->IsEnabled());
    EXPECT_FLOAT_EQ(Cash(), cash);
}

TEST_F(PurchaseTest, AStationOwnedAlreadyIsNeverChargedTwice) {
    StartGame();
    SetCash(1e6f);
    OpenStationView(Cities::Winnipeg);
    auto* buy = Object(kBuy).GetComponent<ButtonBuyCity>();
    // Calls the handler twice with no frame between, so the offer has no time to vanish and the
    // ownership check alone must stop a second charge.
    buy->OnBuy();
    buy->OnBuy();  // a second press while the offer closes
    EXPECT_FLOAT_EQ(Cash(), 1e6f - StationPrice(Cities::Winnipeg));
    // Counts the records as well, since a duplicate city could be added even if the cash came out
    // right.
    EXPECT_EQ(std::count_if(Economy().cities.begin(), Economy().cities.end(),
                            [](const City& c) { return c.CityName() == Cities::Winnipeg; }),
              1);
}

TEST_F(PurchaseTest, OutOfRangeCitiesOpenNoOffer) {
    StartGame();
    engine::LogCapture log;
    // Valid cities run from 0 to 11, so -1 and 12 are the first values outside on either side.
    // They would index past the price table if they were let through.
    Hub().OnBuyCity(static_cast<Cities>(-1));
    Hub().OnBuyCity(static_cast<Cities>(12));
    EXPECT_FALSE(OfferOpen());
}

TEST_F(PurchaseTest, UpgradingToLevelOneChargesItsPriceAndAddsTheNewSlots) {
    StartGame();
    const float price = UpgradePrice(Cities::New_York, 1);
    // The surplus of 5 must be what remains, which shows that the level 1 price was taken exactly
    // once.
    SetCash(price + 5);
    OpenStationView(Cities::New_York);
    Tap(kUpgrade);
    Frames(2);
    City* city = Economy().FindCity(Cities::New_York);
    EXPECT_EQ(city->Level, 1);
    EXPECT_FLOAT_EQ(Cash(), 5);
    // Level 1 fills the second production slot and the first freight delivery slot.
    EXPECT_NE(city->Productions()[1], nullptr);
    EXPECT_TRUE(city->Deliverys()[City::kFirstFreightDeliverySlot].has_value());
    EXPECT_EQ(
        Object("ControlCanvas/DetailPanel/Level/LevelText").GetComponent<engine::Text>()->text,
        "2");
    // The panel moves on to the next price, so at Level 1 it shows row 2 of the table.
    EXPECT_EQ(Object("ControlCanvas/DetailPanel/UpgradePrice").GetComponent<engine::Text>()->text,
              std::to_string(static_cast<int>(UpgradePrice(Cities::New_York, 2))));
    EXPECT_EQ(Station(Cities::New_York)->cityLevel, 2);
}

TEST_F(PurchaseTest, UpgradingWithoutTheMoneyChangesNothing) {
    StartGame();
    // One short of the price; level and cash must both stay as they were.
    SetCash(UpgradePrice(Cities::New_York, 1) - 1);
    OpenStationView(Cities::New_York);
    Tap(kUpgrade);
    EXPECT_EQ(Economy().FindCity(Cities::New_York)->Level, 0);
    EXPECT_FLOAT_EQ(Cash(), UpgradePrice(Cities::New_York, 1) - 1);
    EXPECT_EQ(Message(), "You do not have enough money");
}

TEST_F(PurchaseTest, TheTopLevelDisablesTheUpgradeButton) {
    StartGame();
    SetCash(1e8f);
    OpenStationView(Cities::New_York);
    // Starting from Level 0, it takes kMaxCityLevel upgrades to reach the top. The click event is
    // invoked directly, with no taps or frames in between.
    for (int i = 0; i < kMaxCityLevel; ++i)
        Object(kUpgrade).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Economy().FindCity(Cities::New_York)->Level, kMaxCityLevel);
    EXPECT_FALSE(Object(kUpgrade).GetComponent<engine::Button>()->IsInteractable());
    const float cash = Cash();
    // Invoking the event again although the button is disabled shows that the upgrade itself
    // refuses to go past the top and charges nothing.
    Object(kUpgrade).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(Cash(), cash);
}

TEST_F(PurchaseTest, AStationBoughtAndUpgradedThriceShowsItsStagesAfterARestart) {
    StartGame();
    SetCash(1e7f);
    OpenStationView(Cities::Winnipeg);
    Tap(kBuy);
    Frames(2);
    for (int i = 0; i < 3; ++i) {
        Tap(kUpgrade);
        Frames(1);
    }
    ASSERT_EQ(Economy().FindCity(Cities::Winnipeg)->Level, 3);
    // Loading the scene again builds new stations, so what they show has to come from the saved
    // state. Pointers found before this must not be used after it.
    engine::SceneManager::LoadScene(kFreePlaySceneName);
    Frames(20);
    ASSERT_NE(engine::FindObjectOfType<MenuController>(), nullptr);
    CitieManager* station = Station(Cities::Winnipeg);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->cityLevel, 4);
    // Stages add up instead of replacing each other: at Level 3, stages 0 to 3 are all active and
    // later ones are off.
    for (std::size_t i = 0; i < station->levelStages.size(); ++i)
        EXPECT_EQ(station->levelStages[i]->activeSelf(), i <= 3) << "stage " << i;
}

// What a kill right after the purchase leaves on disk: the store's files copied while the game
// still holds them open.
TEST_F(PurchaseTest, AKillRightAfterAPurchaseFindsThePurchaseAndTheCashOnDisk) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("railmoor_purchase_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "copy");
    // Opened before the game starts, so that the game reads and writes this file from the
    // beginning.
    engine::prefs::Open(folder / "prefs.sqlite");
    StartGame();
    SetCash(1e6f);
    // Writes the starting cash now, so that it is not part of the commits counted below.
    engine::prefs::Save();
    OpenStationView(Cities::Winnipeg);
    // Counted after the view is open, so that only the purchase lies between the two readings.
    int64_t commits = engine::prefs::CommitCount();
    Tap(kBuy);
    EXPECT_EQ(engine::prefs::CommitCount(), commits + 1) << "one flush for the purchase";
    Frames(2);
    commits = engine::prefs::CommitCount();
    Tap(kUpgrade);
    EXPECT_EQ(engine::prefs::CommitCount(), commits + 1) << "one flush for the upgrade";
    // Copies all the files beside the database too, since SQLite may keep recent commits in a
    // separate log. The copy folder is skipped because it is not a regular file.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), folder / "copy" / entry.path().filename());
    // Must be read before the store is switched, while the wallet still belongs to the running
    // game.
    const float cash = Cash();
    engine::prefs::Open(folder / "copy" / "prefs.sqlite");
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::WalletKey("CASH")), cash);
    const int32_t count = engine::prefs::GetInt(keys::kCityCount);
    // Two cities are owned from the start, so Winnipeg is the third and its keys use index 2.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(engine::prefs::GetInt(keys::CityIdKey(2)), static_cast<int32_t>(Cities::Winnipeg));
    // Level 1 shows that the upgrade reached the disk as well as the purchase.
    EXPECT_EQ(engine::prefs::GetInt(keys::CityLevelKey(2)), 1);
    // Leaves the copied file before its folder is deleted, so the store no longer points at it.
    engine::prefs::OpenInMemory();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace free_play_testing
