/*
 * Checks the station detail panel: what it draws for a city, how its tabs switch and how it opens
 * and closes. Some tests set _city and call the panel directly; others go through a map button or
 * OnMiniMapDetailShowOutside. On both of those ways the hub shows the detail of an owned city and
 * raises MiniMapBuyCityEvent for one that is not owned. Repeating the call for an owned city
 * closes the view again, so the number of calls in a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "game/economy/city.h"
#include "game/menus/button_train.h"
#include "game/menus/deppart_button.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_button_select_letters.h"
#include "tests/game/minimap/minimap_fixture.h"

namespace minimap_testing {
namespace {

using Strings = std::vector<std::string>;

class StationDetailTest : public MiniMapTest {
  protected:
    std::string LevelIconName() const {
        return detail->LevelIcon->sprite ? detail->LevelIcon->sprite->name : "none";
    }
    // The tab button beside the scroll views, bound to `view`.
    ButtonSelectLetters& TabButton(const std::string& toggle, const std::string& view) {
        // Both names have to be ones that the fixture's Tab created, since the results of Find are
        // dereferenced at once.
        engine::GameObject* button = &statusPanel->transform().Find(toggle)->gameObject();
        auto* tab = button->AddComponent<ButtonSelectLetters>();
        tab->panel = &statusPanel->transform().Find(view)->gameObject();
        return *tab;
    }
};

TEST_F(StationDetailTest, ACityBelowTheTopLevelShowsItsNextLevelAndUpgradePrice) {
    // Level 3 is what the city has, while the panel shows the step on offer: level text 4 and the
    // price from the table's line for level 4.
    City& city = Own(Cities::San_Francisco, 3);
    detail->_city = &city;
    detail->ShowUpdateDetail();
    EXPECT_EQ(LevelIconName(), "icon2") << "ActiveIcon";
    EXPECT_TRUE(detail->levelText->gameObject().activeSelf());
    EXPECT_EQ(detail->levelText->text, "4");
    EXPECT_EQ(detail->stationText->text, "THE SAN FRANCISCO STATION");
    EXPECT_EQ(detail->cashText->text, TableUpgradePrice(4, Cities::San_Francisco));
    EXPECT_TRUE(detail->upgradeButton->interactable());
    EXPECT_EQ(marketUpdates, 1) << "drawing the panel brings the stocks up to date";
}

TEST_F(StationDetailTest, ALevelTenCityShowsTheMaxLevelIconAndNoUpgrade) {
    // Level 10 is the top, so there is no price to show: the cash text becomes a single space and
    // not an empty string.
    City& city = Own(Cities::New_York, 10);
    detail->_city = &city;
    detail->ShowUpdateDetail();
    EXPECT_EQ(LevelIconName(), "icon15") << "IconMaxLevel";
    EXPECT_FALSE(detail->levelText->gameObject().activeSelf());
    EXPECT_EQ(detail->cashText->text, " ");
    EXPECT_FALSE(detail->upgradeButton->interactable());
    EXPECT_EQ(detail->stationText->text, "THE NEW YORK STATION");
}

TEST_F(StationDetailTest, ResettingThePanelBringsTheProductionTabToTheFront) {
    // Starts from the reverse of the expected state, with the production view hidden and the other
    // two shown, so the reset has to change all three.
    for (const char* view : {"Delevery Scroll View", "Upgrade Scroll View"})
        statusPanel->transform().Find(view)->gameObject().SetActive(true);
    statusPanel->transform().Find("Production Scroll View")->gameObject().SetActive(false);
    // Both coordinates are set to show that the reset moves only x: (-300, 12) becomes (0, 12).
    deliveryContent->SetAnchoredPosition({-300, 12});
    upgradeContent->SetAnchoredPosition({-500, 7});
    detail->ResetPanelStatus();
    EXPECT_EQ(ShownViews(), Strings{"Production Scroll View"});
    EXPECT_EQ(TogglesOn(), Strings{"ProductionToggle"});
    EXPECT_EQ(deliveryContent->anchoredPosition(), engine::Vector2(0, 12));
    EXPECT_EQ(upgradeContent->anchoredPosition(), engine::Vector2(0, 7));
}

TEST_F(StationDetailTest, ACityButtonTogglesTheDetailOfAnOwnedCity) {
    Own(Cities::Kansas_City, 2);
    engine::GameObject* button = CityButton(Cities::Kansas_City, {200, 0});
    canvas->SetEnabled(true);
    Click(*button);
    EXPECT_TRUE(detail->detailPanel->activeSelf());
    ASSERT_NE(detail->_city, nullptr);
    EXPECT_EQ(detail->_city->CityName(), Cities::Kansas_City);
    EXPECT_EQ(detail->levelText->text, "3");
    EXPECT_EQ(ShownViews(), Strings{"Production Scroll View"});
    // The open panel lies over the map; its close button raises the same event.
    hub->OnMiniMapDetailShow(button);
    EXPECT_FALSE(detail->detailPanel->activeSelf());
}

TEST_F(StationDetailTest, ACityButtonOfACityNotOwnedOffersItForSale) {
    std::vector<Cities> offers;
    hub->MiniMapBuyCityEvent.Add(this, [&](Cities c) { offers.push_back(c); });
    engine::GameObject* button = CityButton(Cities::Chicago, {-200, 0});
    canvas->SetEnabled(true);
    Click(*button);
    // Comparing the whole list checks the number of offers as well as the city: a second event for
    // the same click would fail.
    EXPECT_EQ(offers, std::vector<Cities>{Cities::Chicago});
    EXPECT_FALSE(detail->detailPanel->activeSelf());
}

TEST_F(StationDetailTest, TheStationViewOpensOverAHiddenMapAndClosesAgain) {
    // Level 0 needs no upgrade, so the city stays as it was created and the panel offers level 1.
    Own(Cities::New_York, 0);
    stationMenu->isInStation = true;
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    EXPECT_TRUE(hub->isInStation);
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_FALSE(mapScroll->activeSelf());
    EXPECT_TRUE(detail->detailPanel->activeSelf());
    EXPECT_EQ(detail->stationText->text, "THE NEW YORK STATION");
    EXPECT_EQ(detail->levelText->text, "1");
    EXPECT_FALSE(lastStationButton->activeSelf()) << "at a station there is no way back";

    // The same call closes the view. The hub's own isInStation goes back to false although the
    // station menu's is still true.
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    EXPECT_FALSE(hub->isInStation);
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_TRUE(mapScroll->activeSelf());
}

TEST_F(StationDetailTest, TheStationViewOfACityNotOwnedIsThePurchaseOffer) {
    std::vector<Cities> offers;
    hub->MiniMapBuyCityEvent.Add(this, [&](Cities c) { offers.push_back(c); });
    stationMenu->isInStation = false;
    hub->OnMiniMapDetailShowOutside(Cities::Vancouver);
    EXPECT_EQ(offers, std::vector<Cities>{Cities::Vancouver});
    EXPECT_FALSE(detail->detailPanel->activeSelf());
    EXPECT_TRUE(lastStationButton->activeSelf()) << "on the road the last station is offered";
}

TEST_F(StationDetailTest, ArrivingAtAStationReselectsTheRunningTrain) {
    // The carousel's button of the running train, last pressed before the departure.
    engine::prefs::SetString("LASTCONVOY", "LS08");
    engine::CreateGameObject("MenuController")->AddComponent<MenuController>()->SetEnabled(false);
    auto* departure = engine::CreateGameObject("ButtonDeppart", &stationMenu->canvas->transform())
                          ->AddComponent<DeppartButton>();
    auto* train = engine::CreateGameObject("LS08", &stationMenu->canvas->transform())
                      ->AddComponent<ButtonTrain>();
    train->trainName = "LS08";
    Frames(1, 0.02);
    departure->SetButonTrain(train);
    Own(Cities::New_York, 0);

    stationMenu->isInStation = true;
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    EXPECT_TRUE(train->_scrolled) << "its wagon panel opens";
    EXPECT_EQ(departure->State(), DeppartButton::departButtonState::OnPLay);

    // The view is open, so the first call closes it and the second opens it again. Reselecting the
    // train must not toggle its wagon panel shut.
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    EXPECT_TRUE(train->_scrolled) << "an open wagon panel stays open";

    // Closes the view, so that the call below, now away from a station, is an opening one.
    // _scrolled is cleared by hand because it would otherwise still be true from the earlier
    // selection.
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    train->_scrolled = false;
    stationMenu->isInStation = false;
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    EXPECT_FALSE(train->_scrolled) << "away from a station nothing is selected";
}

TEST_F(StationDetailTest, ATabShowsItsViewAndTheDeliveryTabRefreshesTwice) {
    City& city = Own(Cities::Boston, 1);
    detail->_city = &city;
    ButtonSelectLetters& delivery = TabButton("DeliveryToggle", "Delevery Scroll View");
    ButtonSelectLetters& upgrade = TabButton("UpgradeToggle", "Upgrade Scroll View");
    canvas->SetEnabled(true);
    // The panel is opened by hand and not drawn, so the count of market updates is still 0 when
    // the first tab is selected.
    detail->detailPanel->SetActive(true);

    delivery.OnSelectPanel(delivery.panel);
    EXPECT_EQ(ShownViews(), Strings{"Delevery Scroll View"});
    EXPECT_EQ(marketUpdates, 2);
    upgrade.OnSelectPanel(upgrade.panel);
    EXPECT_EQ(ShownViews(), Strings{"Upgrade Scroll View"});
    // One more than the 2 after the delivery tab: this tab refreshes once. The redraw also fills
    // the level text, 2 for a city at level 1.
    EXPECT_EQ(marketUpdates, 3);
    EXPECT_EQ(detail->levelText->text, "2");
}

}  // namespace
}  // namespace minimap_testing
