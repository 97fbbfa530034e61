/*
 * Follows a fresh game from its start scene until the convoy stands at the first station, and
 * checks the scenes passed, the saved values and wallet, the HUD that is up, and the stations
 * against the packaged world's layout. Each test calls StartGame itself on the fixture's in-memory
 * preferences, so none relies on what another left behind. The last one captures the log during
 * the start and accepts no errors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/free_play/free_play_world.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/economy/citie_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game_fixture.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

TEST_F(GameTest, TheStartSceneGoesThroughTheLoadingSceneToFreePlay) {
    StartGame();
    // StartGame notes the loading scene frame by frame, because that scene is no longer the active
    // one when it returns.
    EXPECT_TRUE(visitedLoading);
    ASSERT_EQ(ActiveScene(), kFreePlaySceneName);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 2);
    // The hub was made on the way and survives the loads.
    ASSERT_NE(NuvTools::Instance(), nullptr);
    // Compared by address: the hub must live in the runtime's persistent scene itself, not in the
    // scene that was loaded last.
    EXPECT_EQ(&NuvTools::Instance()->gameObject().scene(), &runtime.persistentScene());
}

TEST_F(GameTest, AFreshGameStandsAtNewYorkWithTheStationHudUp) {
    StartGame();
    ASSERT_TRUE(Playing());
    // The fixture opened an in-memory store, so these values were written during the start.
    EXPECT_EQ(engine::prefs::GetString(keys::kLastConvoy), "LS08");
    EXPECT_EQ(engine::prefs::GetString(keys::kLastStation), "New_York");
    EXPECT_EQ(engine::prefs::GetInt(keys::kFirstTime), 1);
    NuvBilling* wallet = NuvTools::Billing();
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL), 10);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(NuvInAppsCurrencyName::CASH), 5000);

    auto* controller = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = controller->Locomotive();
    EXPECT_EQ(locomotive->movementDirection, -1);
    const RailwayStation* new_york =
        PackagedFreePlayWorld()->world.layout.Station(Cities::New_York);
    ASSERT_NE(new_york, nullptr);
    EXPECT_LT(engine::Vector3::Distance(locomotive->transform().position(), new_york->convoyPoint),
              1.0f);
    ASSERT_NE(controller->currentCitie, nullptr);
    EXPECT_EQ(controller->currentCitie->citie, Cities::New_York);

    EXPECT_TRUE(controller->mainMenuHUD->activeInHierarchy());
    EXPECT_FALSE(controller->gameHud->activeInHierarchy());
    EXPECT_FLOAT_EQ(controller->imgFade->color.a, 0) << "faded in";
    // A fully transparent image can still catch taps, so a finished fade must also have stopped
    // being a raycast target.
    EXPECT_FALSE(controller->imgFade->raycastTarget);
    EXPECT_FALSE(engine::FindObjectOfType<MiniMapMenuManager>()->canvas->IsEnabled())
        << "the minimap menu starts closed";
}

TEST_F(GameTest, EveryCityHasItsStationAndConvoyPoint) {
    StartGame();
    std::vector<CitieManager*> stations = engine::FindObjectsOfType<CitieManager>();
    // An equal count here and a match for each city in the loop together rule out missing and
    // duplicate stations.
    EXPECT_EQ(stations.size(), static_cast<size_t>(EnumCount<Cities>()));
    for (int32_t c = 0; c < EnumCount<Cities>(); ++c) {
        auto city = static_cast<Cities>(c);
        auto found = std::find_if(stations.begin(), stations.end(),
                                  [city](CitieManager* s) { return s->citie == city; });
        // Has to stop the test, since the iterator is dereferenced right below.
        ASSERT_NE(found, stations.end()) << ToString(city);
        const RailwayStation* layout = PackagedFreePlayWorld()->world.layout.Station(city);
        ASSERT_NE((*found)->ConvoyPointPos, nullptr);
        EXPECT_LT(
            engine::Vector3::Distance((*found)->ConvoyPointPos->position(), layout->convoyPoint),
            0.01f)
            << ToString(city);
    }
}

TEST_F(GameTest, StartingTheGameLogsNoErrors) {
    // Must exist before StartGame, so that it catches what is logged while the scenes load.
    engine::LogCapture log;
    StartGame();
    for (const engine::LogCapture::Line& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace free_play_testing
