/*
 * Plays the round trip from free play into the mission menu and back, and checks that free play's
 * saved game comes through unchanged. A helper reads the saved keys into a map of strings; the
 * first map, taken right after the start, is compared with one taken in the menu and one taken
 * back in free play. Each leg is run frame by frame, because the loading scene is active only
 * between the two ends and has to be caught while it lasts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/prefs/preferences.h"
#include "game/economy/convoy_manager.h"
#include "mission_menu_fixture.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/pref_keys.h"

namespace mission_menu_testing {
namespace {

constexpr const char* kMissions = "StationHUD/BannerControll/MoveToRightAnims/ButtonMissions";
constexpr const char* kFreePlay = "MissionMenuCanvas/MenuUI/ButtonFreePlay";

// Every key of free play's saved game that a first start writes.
std::map<std::string, std::string> FreePlaySave() {
    std::map<std::string, std::string> save;
    // Each key is read as text, int and float, so the comparison notices a change whichever type
    // the game stores under it. The fallback -7 keeps a missing number apart from a stored 0.
    for (std::string_view key : {keys::kConvoyManager, keys::kLastConvoy, keys::kLastStation,
                                 keys::kLastDirection, keys::kFirstTime, keys::kCityCount})
        save[std::string(key)] = engine::prefs::GetString(key) + "|" +
                                 std::to_string(engine::prefs::GetInt(key, -7)) + "|" +
                                 std::to_string(engine::prefs::GetFloat(key, -7));
    for (const char* currency : {"CASH", "FUEL"})
        save[keys::WalletKey(currency)] =
            std::to_string(engine::prefs::GetFloat(keys::WalletKey(currency)));
    for (int i = 0; i < 12; ++i)
        save[keys::CityIdKey(i)] = std::to_string(engine::prefs::GetInt(keys::CityIdKey(i), -7));
    return save;
}

TEST_F(MissionMenuTest, MissionsAndBackGoThroughTheLoadingSceneAndLeaveFreePlaysSaveAlone) {
    StartGame();
    const std::map<std::string, std::string> before = FreePlaySave();
    ASSERT_EQ(before.at(std::string(keys::kLastStation)).substr(0, 1).empty(), false);
    const float cash = NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);

    // Cleared before each leg, so that a loading scene seen earlier does not count for this one.
    visitedLoading = false;
    Tap(kMissions);
    Tap(kMissions);  // a second press while the switch runs changes nothing
    // Waits for the scene and its controller together, since the name alone does not show that the
    // menu can be tapped. At most 400 frames, then the assertion below reports the scene it stuck
    // in.
    for (int i = 0; i < 400 && !(ActiveScene() == kMissionMenuSceneName && Controller()); ++i) {
        Frames(1);
        visitedLoading |= ActiveScene() == kLoadingSceneName;
    }
    ASSERT_EQ(ActiveScene(), kMissionMenuSceneName);
    EXPECT_TRUE(visitedLoading);
    Frames(30);
    // Browse and start nothing: the mission mode keeps its own keys.
    Tap("MissionMenuCanvas/MenuUI/TravelPlanner/ButtonNextRoute");
    // This choice is what the last check of the test reads back: the menu stores VIS under its own
    // key while free play's keys stay as they were.
    Tap("MissionMenuCanvas/MenuUI/TrainStrip/TrainScroll/Viewport/TrainScrollContent/VIS");
    Frames(5);
    EXPECT_EQ(FreePlaySave(), before);

    visitedLoading = false;
    Tap(kFreePlay);
    for (int i = 0; i < 400 && !Playing(); ++i) {
        Frames(1);
        visitedLoading |= ActiveScene() == kLoadingSceneName;
    }
    ASSERT_TRUE(Playing());
    EXPECT_TRUE(visitedLoading);
    // Gives free play time to run on after its return, so that a late write to the save would show
    // in the comparison.
    Frames(40);
    EXPECT_EQ(FreePlaySave(), before);
    EXPECT_FLOAT_EQ(NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::CASH), cash);
    EXPECT_EQ(MenuController::gameStatus, GameStatus::main_menu) << "back at the station";
    EXPECT_EQ(engine::prefs::GetString(keys::kLastSelectedTrain), "VIS") << "the menu's own key";
}

}  // namespace
}  // namespace mission_menu_testing
