/*
 * Drives the mission menu as a player would and checks what follows on screen, in the stored
 * preferences and in the static game state. A test first stores what the menu should find, then
 * opens it through the fixture, and then taps buttons or calls the controller's handlers. Handlers
 * are called directly where a button is hidden or where many presses are needed. Route numbers are
 * zero-based in the preferences and one-based in the planner's title.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "game/data/mission_trains.h"
#include "mission_menu_fixture.h"
#include "toolkit/pref_keys.h"

namespace mission_menu_testing {
namespace {

constexpr const char* kDepartNow = "MissionMenuCanvas/MenuUI/DepartNowButton";
constexpr const char* kNext = "MissionMenuCanvas/MenuUI/TravelPlanner/ButtonNextRoute";
constexpr const char* kPrevious = "MissionMenuCanvas/MenuUI/TravelPlanner/ButtonPreviousRoute";
constexpr const char* kPlannerLock = "MissionMenuCanvas/MenuUI/TravelPlanner/Locker";

// The slots of the planner's panel for `count` stations.
engine::GameObject& Slot(int count, int i) {
    // A route of four stations has its first slot at Route4/Station0.
    engine::GameObject* slot =
        engine::GameObject::Find("MissionMenuCanvas/MenuUI/TravelPlanner/Route" +
                                 std::to_string(count) + "/Station" + std::to_string(i));
    EXPECT_NE(slot, nullptr);
    return *slot;
}

// The menu is opened again for each case with another stored name, and the train, the planner and
// the preferences must agree each time.
TEST_F(MissionMenuTest, OpensOnTheStoredTrainOrTheLS08WithItsCurrentRoute) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // An empty or unknown name falls back to LS08, and spaces around a name are ignored.
    // TrainScroll is the name of an object in the strip but not of a train, so finding an object
    // by that name must not be enough.
    for (const Case& c : {Case{"", "LS08"}, Case{"VIS", "VIS"}, Case{"  VIS  ", "VIS"},
                          Case{"NoSuchTrain", "LS08"}, Case{"TrainScroll", "LS08"}}) {
        SCOPED_TRACE(c.stored);
        engine::prefs::SetString(keys::kLastSelectedTrain, c.stored);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        MainMenuController& menu = *Controller();
        ASSERT_NE(menu.activeTrain, nullptr);
        EXPECT_EQ(menu.activeTrain->Key(), c.shown);
        EXPECT_EQ(menu.machineName->text, menu.activeTrain->trainName);
        EXPECT_TRUE(Shown(Ui("TrainStrip/TrainScroll/Viewport/TrainScrollContent/") + c.shown +
                          "/Selected"));
        // The name that was settled on is written back: "  VIS  " is stored as "VIS" and
        // "NoSuchTrain" as "LS08".
        EXPECT_EQ(engine::prefs::GetString(keys::kLastSelectedTrain), c.shown);
        EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #1 of 10");
        EXPECT_TRUE(Shown(kDepartNow));
        EXPECT_FALSE(Shown(kPlannerLock)) << "route 0 is open from the start";
        // The planner shows the route's stations, in running order, stops and passes.
        const MissionConfig route = *menu.activeTrain->GetActualMission();
        const int count = route.StationCount;
        // Exactly one panel may be up, the one built for this number of stations. With four
        // stations Route4 shows and the others stay hidden.
        for (int n = kMinRouteStations; n <= kMaxRouteStations; ++n)
            EXPECT_EQ(Shown(Ui("TravelPlanner/Route" + std::to_string(n))), n == count) << n;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& slot = Slot(count, i);
            EXPECT_EQ(
                slot.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text,
                PlannerStationName(route.StationList[static_cast<size_t>(i)]));
            // The two marks exclude each other: a stop shows the On mark, a station the train
            // passes shows the Off mark.
            const bool stops = route.StationEnabled[static_cast<size_t>(i)];
            EXPECT_EQ(slot.transform().Find("Mission_Station_On")->gameObject().activeSelf(),
                      stops);
            EXPECT_EQ(slot.transform().Find("Mission_Station_Off")->gameObject().activeSelf(),
                      !stops);
        }
        EXPECT_EQ(Controller()->directionText->text, RouteDirectionText(route));
        // The route on show is the one depart-now would start.
        EXPECT_EQ(engine::prefs::GetString(keys::kActualTrainName), c.shown);
        // These two keys are written as soon as the route is shown, before depart-now is pressed.
        EXPECT_EQ(engine::prefs::GetInt(keys::kActualMissionNumber), 0);
    }
}

// Steps past both ends of a ten-route train and of a thirty-route one, and counts the commits each
// action costs.
TEST_F(MissionMenuTest, TheArrowsStepThroughTheRoutesAndStopAtBothEnds) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap(kPrevious);
    Frames(1);
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #1 of 10") << "kept at the first route";
    EXPECT_EQ(engine::prefs::GetInt(keys::MissionCurrentKey("LS08")), 0);
    // A press is one player action: the route index, the started route and the convoy placed
    // for it reach the disk in one commit.
    int64_t commits = engine::prefs::CommitCount();
    Tap(kNext);
    // Taken as a difference, so commits made before the tap do not matter.
    EXPECT_EQ(engine::prefs::CommitCount() - commits, 1);
    Frames(1);
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #2 of 10");
    EXPECT_TRUE(Shown(kPlannerLock)) << "route 1 is locked until route 0 is done";
    EXPECT_TRUE(Shown(Ui("DepartNowButton/Locker")));
    // Eight presses lead from route 2 to route 10, and the last four must change nothing.
    for (int i = 0; i < 12; ++i)
        Controller()->OnRightButtonClick();
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #10 of 10") << "kept at the last route";
    // The stored index is one less than the number in the title: route #10 is index 9.
    EXPECT_EQ(engine::prefs::GetInt(keys::MissionCurrentKey("LS08")), 9);

    // A hard train has thirty routes (its card lies beyond the carousel's view).
    commits = engine::prefs::CommitCount();
    Controller()->OnScrollBarButtonClick(&Train("VORTAN").gameObject());
    // Choosing a train is a single player action too, so it also gets one commit.
    EXPECT_EQ(engine::prefs::CommitCount() - commits, 1);
    // From route 1, 29 presses reach route 30 and the other 11 test the stop.
    for (int i = 0; i < 40; ++i)
        Controller()->OnRightButtonClick();
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #30 of 30");
}

// Presses depart-now on the same route twice, first locked and then unlocked, and follows the
// hint, the game state and the scene.
TEST_F(MissionMenuTest, DepartNowStartsOnlyAnUnlockedRoute) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap(kNext);
    Frames(1);
    Tap(kDepartNow);
    Frames(1);
    EXPECT_TRUE(Shown(Ui("LockedHint"))) << "a locked route says so";
    EXPECT_FALSE(Shown(Ui("FuelOffer")));
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::main_menu);
    EXPECT_EQ(ActiveScene(), kMissionMenuSceneName);
    // The hint's time in seconds times 30 frames, with two frames to spare: a time of 2 would give
    // 62 frames.
    Frames(static_cast<int>(MainMenuController::kLockedHintTime * 30) + 2);
    EXPECT_FALSE(Shown(Ui("LockedHint"))) << "and the hint goes on time";

    // Unlocked by a finished route 0, route 1 starts: the mission scene opens with it.
    Train("LS08").UnlockMission(1);
    // The planner was drawn while the route was still locked, so it has to be loaded again to show
    // the unlock.
    Controller()->ReloadActiveTrainMission();
    EXPECT_FALSE(Shown(kPlannerLock));
    Tap(kDepartNow);
    // The state changes with the tap itself, while the scene is checked a frame later.
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::game_play);
    EXPECT_EQ(engine::prefs::GetString(keys::kActualTrainName), "LS08");
    EXPECT_EQ(engine::prefs::GetInt(keys::kActualMissionNumber), 1);
    EXPECT_EQ(CameraMenuController::cameraIndex, -1) << "the tour is over";
    Frames(1);
    // The way to the mission leads through the loading scene, which carries the mission scene as
    // its next one.
    EXPECT_EQ(ActiveScene(), kLoadingSceneName);
    EXPECT_EQ(NuvLoadingScene::nextSceneName, kMissionSceneName);
}

// LK14 has 20 routes, so a stored index of 57 is brought down to 19 and shown as #20. The
// corrected index is also stored.
TEST_F(MissionMenuTest, AStoredRouteBeyondTheTrainsRoutesShowsItsLastRoute) {
    engine::prefs::SetString(keys::kLastSelectedTrain, "LK14");
    engine::prefs::SetInt(keys::MissionCurrentKey("LK14"), 57);
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(PlannerTitle(), "Travel Planner - Route #20 of 20");
    EXPECT_EQ(engine::prefs::GetInt(keys::MissionCurrentKey("LK14")), 19);
    EXPECT_EQ(log.ErrorCount(), 1) << "one line says what was wrong";
}

// Three states that leave nothing to start: a train without routes, a route with unusable station
// data, and no active train. The handlers must leave the game in the menu, whatever the buttons
// show.
TEST_F(MissionMenuTest, ATrainWithoutRoutesOrABadRouteCannotBeStarted) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    MainMenuController& menu = *Controller();
    // A train whose routes could not be read: an empty planner, no arrows, no depart-now.
    TrainConfig& vis = Train("VIS");
    // With a blank name the reload leaves the train without routes.
    vis.trainName = "  ";
    vis.LoadAllMissions();
    Tap(Ui("TrainStrip/TrainScroll/Viewport/TrainScrollContent/VIS"));
    Frames(1);
    EXPECT_EQ(menu.activeTrain, &vis);
    EXPECT_FALSE(Shown(kDepartNow));
    EXPECT_FALSE(Shown(kNext));
    EXPECT_FALSE(Shown(kPrevious));
    for (int n = kMinRouteStations; n <= kMaxRouteStations; ++n)
        EXPECT_FALSE(Shown(Ui("TravelPlanner/Route" + std::to_string(n))));
    // Both buttons are hidden by now, so only direct calls can show that the handlers check for
    // themselves.
    menu.OnDepartNowButtonClick();
    menu.OnRightButtonClick();
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::main_menu);

    // Routes the planner cannot show are shown as unavailable, not read past their ends.
    Tap(Ui("TrainStrip/TrainScroll/Viewport/TrainScrollContent/LS08"));
    Frames(1);
    ASSERT_TRUE(Shown(kDepartNow));
    // This is a copy, so the spoilt values never reach the train's own route.
    MissionConfig bad = *menu.activeTrain->GetActualMission();
    struct Case {
        const char* what;
        int32_t count;
        std::vector<int32_t> stations;
        std::vector<bool> stops;
    };
    // Each case breaks one rule: a count of 0, a count of 5 with two stations listed, nine
    // stations where no panel has that many slots, the station number 12, and a count of 2 with
    // nothing listed.
    for (const Case& c :
         {Case{"count 0", 0, {3, 4}, {true, true}},
          Case{"count past the list", 5, {3, 4}, {true, true}},
          Case{"nine stations", 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, std::vector<bool>(9)},
          Case{"a station past 11", 2, {11, 12}, {true, true}}, Case{"an empty list", 2, {}, {}}}) {
        SCOPED_TRACE(c.what);
        bad.StationCount = c.count;
        bad.StationList = c.stations;
        bad.StationEnabled = c.stops;
        // A new capture for each case keeps the error counts apart, so each bad route must log
        // exactly one.
        engine::LogCapture log;
        // Handing the route straight to the planner avoids the need for a broken route file.
        menu.DisplayMissionOnTravelPlanner(bad);
        EXPECT_FALSE(Shown(kDepartNow));
        EXPECT_EQ(menu.directionText->text, "THIS ROUTE IS NOT AVAILABLE");
        for (int n = kMinRouteStations; n <= kMaxRouteStations; ++n)
            EXPECT_FALSE(Shown(Ui("TravelPlanner/Route" + std::to_string(n))));
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    // Without an active train the arrows and depart-now do nothing.
    menu.activeTrain = nullptr;
    menu.OnLeftButtonClick();
    menu.OnRightButtonClick();
    menu.OnDepartNowButtonClick();
    EXPECT_EQ(MainMenuController::gameStatus, GameStatus::main_menu);
}

// Without the mobile flag the quit button is there and the fuel button is not.
TEST_F(MissionMenuTest, ADesktopQuitsFromTheFuelButtonsPlaceAPhoneKeepsTheFuelOffer) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_FALSE(Shown(Ui("ButtonFuel")));
    ASSERT_TRUE(Shown(Ui("ButtonQuit")));
    // A fixed anchored position, compared exactly: moving the button in the layout means changing
    // these numbers as well.
    const engine::Vector2 fuelPlace{-36, -24};
    EXPECT_EQ(engine::RectTransform::Of(Object(Ui("ButtonQuit"))).anchoredPosition(), fuelPlace);
    Tap(Ui("ButtonQuit"));
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(MissionMenuTest, APhoneHasNoQuitButtonAndItsFuelOfferCloses) {
    // The flag is set between the menu's wake-up and its start, so the start already sees a phone
    // when it picks the buttons.
    ASSERT_NO_FATAL_FAILURE(OpenMenu([](MainMenuController& menu) { menu.mobile = true; }));
    Frames(1);
    EXPECT_FALSE(Shown(Ui("ButtonQuit")));
    ASSERT_TRUE(Shown(Ui("ButtonFuel")));
    EXPECT_FALSE(Shown(Ui("FuelOffer")));
    Tap(Ui("ButtonFuel"));
    ASSERT_TRUE(Shown(Ui("FuelOffer")));
    Tap(Ui("FuelOffer/ButtonClose"));
    EXPECT_FALSE(Shown(Ui("FuelOffer")));
    // Closing the offer must not count as a request to quit.
    EXPECT_FALSE(runtime.quitRequested());
}

// The same back action is tried in two game states, and only the menu state may end in a quit.
TEST_F(MissionMenuTest, TheBackKeyQuitsTheMenuButNotARouteOnItsWay) {
    // The back key is read through an input axis, so the default axes have to be loaded before a
    // key press can have an effect.
    engine::Input::LoadDefaultAxes();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // Set by hand to imitate a route that has just been started, without leaving the menu scene.
    MainMenuController::gameStatus = GameStatus::game_play;
    Controller()->OnDeviceBackButtonClicked();
    EXPECT_FALSE(runtime.quitRequested());
    MainMenuController::gameStatus = GameStatus::main_menu;
    engine::Input::SetKey("escape", true);
    // The key stays down over these frames so that the menu's update can see it.
    Frames(2);
    engine::Input::SetKey("escape", false);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(MissionMenuTest, TheCameraToursTheRoutesConvoyAtItsFirstStation) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Frames(5);
    // An index of -1 means that the tour is over, so 0 or more shows it running.
    ASSERT_GE(CameraMenuController::cameraIndex, 0);
    CameraMenuController* tour = CameraMenuController::instance;
    ASSERT_NE(tour, nullptr);
    ASSERT_NE(tour->cameraPivotsParent, nullptr);
    engine::GameObject& convoy = tour->cameraPivotsParent->gameObject();
    // Position 0 means that the name starts with the train's key; whatever follows it is left
    // open.
    EXPECT_EQ(convoy.name().find("CONVOY_LS08"), 0u) << convoy.name();
    const float distance = engine::Vector3::Distance(engine::Camera::main()->transform().position(),
                                                     convoy.transform().position());
    // A loose limit: it shows that the camera is at the convoy without fixing one particular view.
    EXPECT_LT(distance, 60);
    // Another route moves the show; the earlier convoy goes.
    Tap(kNext);
    Frames(3);
    // A second engine here would mean that the convoy of route 1 was left behind.
    EXPECT_EQ(engine::FindObjectsOfType<VortTrainEngine>(true).size(), 1u);
}

}  // namespace
}  // namespace mission_menu_testing
