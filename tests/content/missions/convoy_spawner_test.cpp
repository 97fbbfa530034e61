// The mission convoy placed from its packaged spawn points on the packaged railway, the stop
// markers, the panels and the spawn-point authoring component.
#include "game/missions/convoy_spawner.h"

#include <gtest/gtest.h>

#include <set>

#include "content/free_play/free_play_world.h"
#include "content/register_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/preferences.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/missions/mission_convoy.h"
#include "game/missions/save_spawn_points.h"
#include "game/missions/spawn_point_set.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

// Builds the least scene the spawner needs: the packaged railway, a marker for each station and
// direction, and two message panels. The tests call the spawner through its static functions and
// then read the result from the fields of this one instance.
class ConvoySpawnerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterContent(); }

    ConvoySpawnerTest() {
        // Preferences live in memory, so a test neither reads nor changes a real save and starts
        // without stored keys.
        engine::prefs::OpenInMemory();
        world = PackagedFreePlayWorld();
        spawner = engine::CreateGameObject("ConvoySpawner")->AddComponent<ConvoySpawner>();
        // The spawner gets a plain pointer into the shared world; the fixture's world member keeps
        // the path alive while a test runs.
        spawner->waypoints = &world->path;
        // Twelve stations in two directions make 24 markers. They are listed by station index,
        // going before back, and the tests compare the active ones in that order.
        for (int32_t s = 0; s < 12; ++s)
            for (bool going : {true, false}) {
                engine::GameObject* marker =
                    engine::CreateGameObject(StopPointName(s, DirectionName(going)));
                // The blink changes the material's alpha, which shows only on a blended material.
                marker->AddComponent<engine::MeshRenderer>()->material.blend =
                    engine::BlendMode::Alpha;
                // The lamp starts switched off, so a lit lamp in a test proves that the spawner
                // switched it on.
                engine::CreateGameObject("Lamp", &marker->transform())
                    ->AddComponent<engine::Light>()
                    ->SetEnabled(false);
                spawner->listOfStopPoints.push_back(marker);
            }
        spawner->panelMissionCompled = engine::CreateGameObject("PanelCompleted");
        spawner->panelMissionFailed = engine::CreateGameObject("PanelFailed");
        // Must follow the two assignments above, as it works on the panels the spawner holds. Each
        // test then starts with both hidden.
        ConvoySpawner::HideMessagePanels();
    }
    // Resources is reached through static calls and is not a member of the fixture, so failures
    // from one test, such as the damaged sets below, are cleared before the next.
    ~ConvoySpawnerTest() override { engine::Resources::ForgetFailures(); }

    // Returns names in list order, that is by station index and not by the number in the name:
    // index 5 is Station12 and index 7 is Station10.
    std::vector<std::string> ActiveMarkers() const {
        std::vector<std::string> names;
        for (engine::GameObject* marker : spawner->listOfStopPoints)
            if (marker->activeSelf())
                names.push_back(marker->name());
        return names;
    }
    // The station zone the locomotive stands in, -1 outside zones.
    int32_t ZoneOfLocomotive() const {
        // The driver's waypoint index counts samples of the same path the spawner was given, so it
        // can be looked up in the world directly.
        auto* driver = spawner->convoy->GetComponentInChildren<VortTrainEngine>();
        const TrainPathItem& sample = world->path[static_cast<size_t>(driver->waypointIndex())];
        return sample.onStation ? sample.cityIndex : -1;
    }

    // Declared first, so the engine exists before the constructor body creates objects and is the
    // last member to be destroyed.
    engine::Runtime runtime;
    std::shared_ptr<const FreePlayWorld> world;
    ConvoySpawner* spawner = nullptr;
};

// Every vehicle of the 20-wagon convoy stands on its own spawn point (duplicated wagon names
// match their own point, not a longer name's), in the first station's zone, facing the route.
TEST_F(ConvoySpawnerTest, EveryVehicleTakesItsOwnSpawnPointAtTheFirstStation) {
    // Both directions run in one scene, so the second round also replaces the convoy of the first.
    // The convoy is therefore fetched anew in each round.
    for (bool going : {true, false}) {
        SCOPED_TRACE(going);
        ASSERT_TRUE(ConvoySpawner::SetMissionParams({4, 5, 6}, {true, false, true},
                                                    ConvoyNames::CONVOY_VORTAN, going));
        engine::Transform& convoy = spawner->convoy->transform();
        EXPECT_EQ(convoy.childCount(), 1 + 1 + 20) << "locomotive, tender, every slot";
        std::set<std::string> names;
        for (int i = 0; i < convoy.childCount(); ++i) {
            engine::Transform& vehicle = *convoy.GetChild(i);
            // Two vehicles with one name would look up the same spawn point and stand inside each
            // other; the insertion fails on the second.
            EXPECT_TRUE(names.insert(vehicle.gameObject().name()).second);
            // The lookup takes the full name, station and vehicle, so a name that is only the
            // beginning of another cannot match it. The route starts at index 4, which is
            // Station05.
            engine::Transform* point = spawner->spawnPointsParent->transform().Find(
                SpawnPointName("Station05", vehicle.gameObject().name()));
            ASSERT_NE(point, nullptr) << vehicle.gameObject().name();
            EXPECT_LT(engine::Vector3::Distance(vehicle.position(), point->position()), 1e-3f)
                << vehicle.gameObject().name();
        }
        EXPECT_EQ(ZoneOfLocomotive(), static_cast<int32_t>(Cities::Detroit));
        auto* driver = spawner->convoy->GetComponentInChildren<VortTrainEngine>();
        EXPECT_EQ(driver->movementDirection, going ? 1 : -1);
        // One fewer than the 22 children counted above.
        EXPECT_EQ(driver->convoy.size(), 21u);
        // The convoy and the first station are stored in lower case, unlike the names of the
        // objects in the scene.
        EXPECT_EQ(engine::prefs::GetString(keys::kCurrentConvoy), "convoy_vortan");
        EXPECT_EQ(engine::prefs::GetString(keys::kCurrentStation), "station05");
    }
}

TEST_F(ConvoySpawnerTest, AnotherRouteReplacesTheConvoyAndItsSpawnPoints) {
    ASSERT_TRUE(
        ConvoySpawner::SetMissionParams({0, 1}, {true, true}, ConvoyNames::CONVOY_LS08, true));
    ASSERT_TRUE(
        ConvoySpawner::SetMissionParams({11, 10}, {true, true}, ConvoyNames::CONVOY_VIS, false));
    // A frame of no length lets the replaced objects go without moving the new convoy. Counted
    // before it, the old locomotive could still be found.
    runtime.Frame(0);
    EXPECT_EQ(engine::FindObjectsOfType<VortTrainEngine>().size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("SPAWN_POINTS_CONVOY_LS08_GOING"), nullptr);
    EXPECT_NE(engine::GameObject::Find("SPAWN_POINTS_CONVOY_VIS_BACK"), nullptr);
    // The route runs back from index 11 to 10, so the convoy has to stand at its first entry, not
    // at the lower index.
    EXPECT_EQ(ZoneOfLocomotive(), static_cast<int32_t>(Cities::New_York));
}

// Every flagged station after the first shows its marker for the route's direction, lit.
TEST_F(ConvoySpawnerTest, StopMarkersOfEveryFlaggedStationAfterTheFirst) {
    // In the first case index 4 is the start and shows nothing although it is flagged, 5 gives
    // Station12, 6 is not flagged and 7 gives Station10. In the second only index 0 is left,
    // Station01 on the way back. The third flags nothing but its start, so no marker shows.
    struct Case {
        std::vector<int32_t> stations;
        std::vector<bool> stops;
        bool going;
        std::vector<std::string> markers;
    } cases[] = {
        {{4, 5, 6, 7},
         {true, true, false, true},
         true,
         {"STOP_POINT_Station12_GOING", "STOP_POINT_Station10_GOING"}},
        {{2, 1, 0}, {true, false, true}, false, {"STOP_POINT_Station01_BACK"}},
        {{3, 4, 5}, {true, false, false}, true, {}},
    };
    // The cases share one scene, so each also checks that the markers of the case before are
    // switched off again.
    for (const Case& c : cases) {
        ASSERT_TRUE(ConvoySpawner::SetMissionParams(c.stations, c.stops, ConvoyNames::CONVOY_LS08,
                                                    c.going));
        EXPECT_EQ(ActiveMarkers(), c.markers);
        for (const std::string& name : c.markers)
            EXPECT_TRUE(engine::GameObject::Find(name + "/Lamp")
                            ->GetComponent<engine::Light>()
                            ->IsEnabled());
    }
}

// A route that cannot be placed says why in one line and leaves the convoy standing.
TEST_F(ConvoySpawnerTest, RoutesThatCannotBePlacedLeaveTheSceneAsItWas) {
    ASSERT_TRUE(
        ConvoySpawner::SetMissionParams({0, 1}, {true, true}, ConvoyNames::CONVOY_LS08, true));
    // Kept to compare by address: a convoy rebuilt in the same place would not pass as the one
    // left standing.
    engine::GameObject* placed = spawner->convoy;
    // One set reads well but holds no points, the other cannot be read at all. Both end in the
    // same message, because neither yields a point for the first station.
    engine::Resources::RegisterText("SpawnPoints/SPAWN_POINTS_CONVOY_181_GOING", "{\"points\":[]}");
    engine::Resources::RegisterText("SpawnPoints/SPAWN_POINTS_CONVOY_TE10M_BACK", "[damaged");
    // Each text is a part of the expected log line. The indices run from 0 to 11, so 12 is the
    // first one outside; the cast value 40 has no name, so it appears as a number in the template
    // path.
    struct Case {
        std::vector<int32_t> stations;
        std::vector<bool> stops;
        ConvoyNames convoy;
        bool going;
        const char* why;
    } cases[] = {
        {{}, {}, ConvoyNames::CONVOY_LS08, true, "lists 0 stations"},
        {{1, 2}, {true}, ConvoyNames::CONVOY_LS08, true, "1 stop flags"},
        {{1, 12}, {true, true}, ConvoyNames::CONVOY_LS08, true, "station 12"},
        {{1, 2}, {true, true}, static_cast<ConvoyNames>(40), true, "no template Convoy/40"},
        {{1, 2}, {true, true}, ConvoyNames::CONVOY_181, true, "no spawn point at Station02"},
        {{1, 2}, {true, true}, ConvoyNames::CONVOY_TE10M, false, "no spawn point at Station02"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the errors of the earlier ones out of the count.
        engine::LogCapture log;
        EXPECT_FALSE(ConvoySpawner::SetMissionParams(c.stations, c.stops, c.convoy, c.going));
        EXPECT_TRUE(log.Contains(c.why)) << c.why;
        EXPECT_LE(log.ErrorCount(), 2) << c.why << ": the damaged set adds its own line";
        EXPECT_EQ(spawner->convoy, placed);
        // Runs a frame before counting, so that only a second locomotive that really stays in the
        // scene is found.
        runtime.Frame(0);
        EXPECT_EQ(engine::FindObjectsOfType<VortTrainEngine>().size(), 1u);
    }
    // The texts are registered outside the fixture and have to be taken back here, or a later test
    // that places these convoys would read them. The loop uses EXPECT, so a failed case still
    // reaches these lines.
    engine::Resources::UnregisterText("SpawnPoints/SPAWN_POINTS_CONVOY_181_GOING");
    engine::Resources::UnregisterText("SpawnPoints/SPAWN_POINTS_CONVOY_TE10M_BACK");
}

TEST_F(ConvoySpawnerTest, MarkersBlinkOnTimeAndPanelsShowAndHide) {
    ASSERT_TRUE(
        ConvoySpawner::SetMissionParams({0, 1}, {true, true}, ConvoyNames::CONVOY_LS08, true));
    auto* renderer = engine::GameObject::Find("STOP_POINT_Station02_GOING")
                         ->GetComponent<engine::MeshRenderer>();
    // Started at the opposite ends, so the first frame sets both.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 60; ++i) {  // two seconds
        runtime.Frame(1.0 / 30);
        lowest = std::min(lowest, renderer->material.color.a);
        highest = std::max(highest, renderer->material.color.a);
    }
    // The alpha may pass the lower limit by part of a frame's step before it turns, so the lowest
    // value lies just under kFadeLow, by less than 0.05.
    EXPECT_LT(lowest, ConvoySpawner::kFadeLow);
    EXPECT_GT(lowest, ConvoySpawner::kFadeLow - 0.05f);
    EXPECT_GT(highest, 0.9f) << "fades from full";

    ConvoySpawner::ShowMissionFailed();
    EXPECT_TRUE(spawner->panelMissionFailed->activeSelf());
    EXPECT_FALSE(spawner->panelMissionCompled->activeSelf());
    // Shown while the failure panel is still up, so that the one call to hide has to deal with
    // both.
    ConvoySpawner::ShowMissionCompleted();
    ConvoySpawner::HideMessagePanels();
    EXPECT_FALSE(spawner->panelMissionFailed->activeSelf());
    EXPECT_FALSE(spawner->panelMissionCompled->activeSelf());
}

TEST_F(ConvoySpawnerTest, SpawnPointsAreNamedAfterTheNearestStation) {
    auto* author = engine::CreateGameObject("Author")->AddComponent<SaveSpawnPoints>();
    engine::GameObject* stations = engine::CreateGameObject("Stations");
    for (const char* name : {"Station01", "Station02"})
        engine::CreateGameObject(name, &stations->transform());
    // Station01 stays at the origin and Station02 moves to where the convoy will stand, so it is
    // the nearest. The names come from these objects: in the layout the same place is index 4,
    // whose own points are named Station05.
    stations->transform().GetChild(1)->SetPosition(world->world.layout.stations[4].convoyPoint);
    engine::GameObject* points = engine::CreateGameObject("Points");
    engine::GameObject* convoy =
        AssembleMissionConvoy(ConvoyNames::CONVOY_LT50, world->world.layout.stations[4].convoyPoint,
                              world->world.layout.stations[4].convoyRotation, 1, world->path);
    ASSERT_NE(convoy, nullptr);
    author->convoy = &convoy->transform();
    author->spawnPointsParent = &points->transform();
    {
        // Without a parent for the stations there is nothing to name the points after: one error
        // is logged and no point is created, not even a part of the set.
        engine::LogCapture log;
        author->SaveSpawnPoint();
        EXPECT_EQ(log.ErrorCount(), 1) << "no station yet";
        EXPECT_EQ(points->transform().childCount(), 0);
    }
    author->stationParent = &stations->transform();
    author->SaveSpawnPoint();
    ASSERT_EQ(points->transform().childCount(), convoy->transform().childCount());
    // Points are created in the order of the vehicles, so child i of one belongs to child i of the
    // other. Positions are compared exactly, as they are copied and not computed.
    for (int i = 0; i < convoy->transform().childCount(); ++i) {
        EXPECT_EQ(points->transform().GetChild(i)->gameObject().name(),
                  "SpawnPoint_Station02_" + convoy->transform().GetChild(i)->gameObject().name());
        EXPECT_EQ(points->transform().GetChild(i)->position(),
                  convoy->transform().GetChild(i)->position());
    }

    // A locomotive driving into the author's trigger removes it; anything else does not.
    engine::GameObject* other = engine::CreateGameObject("Other");
    // The callback is called directly, so no physics step is needed. The first collider has no
    // locomotive tag, and the frame after it shows that the author stays.
    author->OnTriggerEnter(*other->AddComponent<engine::BoxCollider>());
    runtime.Frame(0);
    EXPECT_NE(engine::GameObject::Find("Author"), nullptr);
    other->SetTag(SaveSpawnPoints::kLocomotiveTag);
    author->OnTriggerEnter(*other->GetComponent<engine::BoxCollider>());
    runtime.Frame(0);
    EXPECT_EQ(engine::GameObject::Find("Author"), nullptr);
}

}  // namespace
}  // namespace railmoor
