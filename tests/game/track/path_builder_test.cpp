/*
 * Tests the path from its making to its loading: the walk that traces a corridor between walls,
 * the build that smooths it, marks platforms and caches it as text, and the loading of the
 * packaged resource. CurveComplexity does the walk, LoadOrBuildTrackPath runs it when the cache
 * has no usable path, and LoadTrackPath reads the resource without any scene. Preferences,
 * registered texts and remembered failures are shared by the process, so tests that touch them
 * clear them again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/mesh_collider.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "game/track/curve_complexity.h"
#include "game/track/track_path_source.h"
#include "game/track/train_path_holder.h"
#include "toolkit/pref_keys.h"

using namespace railmoor;
using engine::Vector3;

namespace {

constexpr float kPi = engine::Mathf::kPi;

// A ring-shaped corridor round the origin: ground (layer 10) from radius 45 to 55 and a boundary
// wall (layer 11) at radius 47.5 and at 52.5, so its centre line is the circle of radius 50. The
// walk runs clockwise seen from above, starting at (0, 1, 50) heading +x.
class RingCorridorTest : public ::testing::Test {
  protected:
    static constexpr float kRadius = 50;
    // Half a degree per segment. A flat segment then strays less than a millimetre from the true
    // circle of radius 50, well inside the 0.01 that the walk is allowed.
    static constexpr int kSegments = 720;

    engine::Runtime runtime;

    // One helper makes both shapes: equal heights give the flat ground, and equal radii give an
    // upright wall. The walls reach from -3 to 4, so they enclose both the start height of 1 and
    // the path height of 0.7.
    void SetUp() override {
        Ring("Ground", 10, kRadius - 5, 0, kRadius + 5, 0);
        Ring("Inner", 11, kRadius - 2.5f, -3, kRadius - 2.5f, 4);
        Ring("Outer", 11, kRadius + 2.5f, -3, kRadius + 2.5f, 4);
    }

    // A closed band between the circle (r0, y0) and the circle (r1, y1).
    static void Ring(const char* name, int layer, float r0, float y0, float r1, float y1) {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int i = 0; i < kSegments; ++i) {
            // The angle starts at +z and grows towards +x, which is clockwise from above. Angle 0
            // is therefore the start point of the walk, and growing angles follow its direction.
            float a = 2 * kPi * static_cast<float>(i) / kSegments;
            vertices.push_back({r0 * std::sin(a), y0, r0 * std::cos(a)});
            vertices.push_back({r1 * std::sin(a), y1, r1 * std::cos(a)});
            // Wraps the last segment onto the first vertices: i = 719 gives j = 0, so it joins
            // vertices 1438 and 1439 to 0 and 1. Without it the ring would have a gap at the
            // start.
            int j = (i + 1) % kSegments;
            triangles.insert(triangles.end(),
                             {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
        }
        engine::GameObject* object = engine::CreateGameObject(name);
        object->SetLayer(layer);
        object->AddComponent<engine::MeshCollider>()->SetMesh(vertices, triangles);
    }

    // Makes a builder with a step of 0.8 and a height of 0.7 above the ground. Each walk needs a
    // new one, because the walk overwrites maxIterations with the number of samples that it made.
    static CurveComplexity Builder(int32_t maxIterations) {
        CurveComplexity builder;
        builder.offsetX = 0.8f;
        builder.offsetY = 0.7f;
        builder.maxIterations = maxIterations;
        return builder;
    }

    // Height 1 is only where the search begins; the samples settle at 0.7 above the ground.
    const Vector3 start{0, 1, kRadius};
    const Vector3 heading{1, 0, 0};
};

TEST_F(RingCorridorTest, TheWalkFollowsTheCentreLineAndStopsWhereItStarted) {
    CurveComplexity builder = Builder(20000);
    builder.GetPathVertexes(start, heading);
    const TrainPath& raw = builder.waypoints;
    // About one sample every 0.8 m round the 314 m circle.
    EXPECT_NEAR(static_cast<double>(raw.size()), 2 * kPi * kRadius / 0.8f, 3);
    // The field is a limit going in and the sample count coming out.
    EXPECT_EQ(builder.maxIterations, static_cast<int32_t>(raw.size()));
    for (const TrainPathItem& sample : raw) {
        Vector3 p = sample.position;
        EXPECT_NEAR(std::hypot(p.x, p.z), kRadius, 0.01f);
        EXPECT_NEAR(p.y, 0.7f, 1e-4f);
    }
    // The first sample lies one step ahead of the start, turned clockwise.
    EXPECT_GT(raw.front().position.x, 0.7f);
    Vector3 forward = raw[10].rotation * Vector3::forward;
    // On a clockwise circle the direction at (x, z) is (z, -x) divided by the radius; at the
    // start, (0, 50), that gives (1, 0), the heading.
    Vector3 tangent = Vector3{raw[10].position.z, 0, -raw[10].position.x} / kRadius;
    EXPECT_TRUE(forward.ApproxEquals(tangent, 0.02f));
    // The candidate within 0.8 m of sample 0 was not appended; the last sample is the one before.
    float gap = Vector3::Distance(raw.back().position, raw.front().position);
    // Another step would have landed within 0.8 of sample 0, so the remaining gap is at least one
    // step and less than two.
    EXPECT_GE(gap, 0.8f);
    EXPECT_LT(gap, 1.6f);
    for (std::size_t i = 0; i + 1 < raw.size(); ++i)
        EXPECT_NEAR(raw[i].distance, Vector3::Distance(raw[i].position, raw[i + 1].position),
                    1e-5f);
    // The raw walk measures only from a sample to the next one in the list, so the closing segment
    // has no length yet.
    EXPECT_EQ(raw.back().distance, 0.0f);
}

// The first sample is laid whatever the limit is, even a negative one, and the count written back
// is 1. The count of 0 is left for a walk that found no corridor.
TEST_F(RingCorridorTest, FewerThanTwoIterationsGiveOneSampleAndNoDistance) {
    for (int32_t limit : {1, 0, -5}) {
        CurveComplexity builder = Builder(limit);
        builder.GetPathVertexes(start, heading);
        ASSERT_EQ(builder.waypoints.size(), 1u) << limit;
        EXPECT_EQ(builder.maxIterations, 1);
        EXPECT_EQ(builder.waypoints[0].distance, 0.0f);
    }
}

// Ten steps cover only about 8 of the 314 round the ring, so the limit ends this walk and not the
// return to the start.
TEST_F(RingCorridorTest, AShortLimitStopsTheWalkEarly) {
    CurveComplexity builder = Builder(10);
    builder.GetPathVertexes(start, heading);
    EXPECT_EQ(builder.waypoints.size(), 10u);
    EXPECT_EQ(builder.maxIterations, 10);
}

// The point lies 200 from the centre, far beyond the ground's outer edge at 55, so there is
// neither floor nor wall to find.
TEST_F(RingCorridorTest, AStartOutsideTheCorridorIsReported) {
    engine::LogCapture capture;
    CurveComplexity builder = Builder(20000);
    builder.GetPathVertexes({200, 1, 0}, heading);
    EXPECT_TRUE(builder.waypoints.empty());
    EXPECT_EQ(builder.maxIterations, 0);
    EXPECT_TRUE(capture.Contains("no corridor found at the start point"));
}

TEST_F(RingCorridorTest, TheBuiltPathIsSmoothedZonedAndCachedUnderItsKey) {
    // An empty store forces a real build; a path cached earlier would be returned instead.
    engine::prefs::OpenInMemory();
    // A platform on the quarter of the ring after the start, for the city with value 0.
    engine::GameObject* points = engine::CreateGameObject(kStationPointsName);
    // Two markers under the points object give the ends of one platform, at 10 and 40 degrees
    // along the direction of the walk.
    for (float angle : {10.0f, 40.0f}) {
        auto* marker = engine::CreateGameObject("Marker", &points->transform());
        float a = angle * kPi / 180;
        marker->transform().SetPosition({kRadius * std::sin(a), 0.7f, kRadius * std::cos(a)});
    }
    TrainPath built = LoadOrBuildTrackPath(start, heading);
    // Each 0.8 m step round a 50 m radius turns by 0.92 degrees, more than the half degree
    // smoothing asks for, so every raw sample stays.
    EXPECT_NEAR(static_cast<double>(built.size()), 2 * kPi * kRadius / 0.8f, 3);
    // Adds up the marked part of each segment. The first and last are covered only partly, so
    // counting whole segments would be too long; the sum should be close to 50 * 30 * pi / 180,
    // about 26.2.
    float zone = 0;
    for (const TrainPathItem& item : built)
        if (item.onStation)
            zone += item.cityTo - item.cityFrom;
    EXPECT_NEAR(zone, kRadius * 30 * kPi / 180, 0.5f);  // 30 degrees of arc

    std::string error;
    auto stored = ParseTrainPath(engine::prefs::GetString(keys::kWaypoints), error);
    ASSERT_TRUE(stored) << error;
    ASSERT_EQ(stored->waypoints.size(), built.size());
    // Compared exactly: writing the path as text and reading it back must not change a position.
    EXPECT_EQ(stored->waypoints[5].position, built[5].position);

    // Once cached, the scene is not walked again.
    engine::prefs::SetString(keys::kWaypoints, WriteTrainPath({{built[0], built[1], built[2]}}));
    // Ring and markers are still in place, so a new build would give about 393 samples. Only the
    // stored text can give 3.
    EXPECT_EQ(LoadOrBuildTrackPath(start, heading).size(), 3u);
    engine::prefs::OpenInMemory();
}

// Three samples are enough for a path. The second text is valid JSON with an empty list, so it is
// refused for its count and not for its syntax.
TEST(TrackPathResourceTest, LoadsTheResourceAndReportsABadOne) {
    TrainPath three = {{}, {}, {}};
    for (TrainPathItem& item : three)
        item.distance = 2;
    engine::Resources::RegisterText(kWaypointsResource, WriteTrainPath({three}));
    EXPECT_EQ(LoadTrackPath().size(), 3u);

    engine::Resources::RegisterText(kWaypointsResource, R"({"waypoints":[]})");
    engine::LogCapture capture;
    EXPECT_TRUE(LoadTrackPath().empty());
    EXPECT_TRUE(capture.Contains("waypoints: waypoints: 0 samples"));
    engine::Resources::UnregisterText(kWaypointsResource);
}

// Each spawn loads the track again; a text read before gives the path it gave then, and any
// change to the text is read afresh.
TEST(TrackPathResourceTest, ATextReadBeforeGivesTheSamePathAndAChangedOneIsReadAgain) {
    TrainPath path(4);
    // Distances and positions differ from sample to sample, so one that was swapped or repeated
    // would show.
    for (size_t i = 0; i < path.size(); ++i) {
        path[i].distance = 2 + static_cast<float>(i);
        path[i].position = {static_cast<float>(i), 1, 0};
    }
    const std::string text = WriteTrainPath({path});
    engine::Resources::RegisterText(kWaypointsResource, text);
    const TrainPath first = LoadTrackPath();
    ASSERT_EQ(first.size(), 4u);
    for (int again = 0; again < 2; ++again) {
        const TrainPath same = LoadTrackPath();
        ASSERT_EQ(same.size(), first.size());
        for (size_t i = 0; i < same.size(); ++i) {
            EXPECT_EQ(same[i].distance, first[i].distance);
            EXPECT_EQ(same[i].position, first[i].position);
        }
    }
    // The new text differs in both the number of samples and the last distance, so neither can be
    // left over from the text read before.
    path.pop_back();
    path.back().distance = 7;
    engine::Resources::RegisterText(kWaypointsResource, WriteTrainPath({path}));
    const TrainPath changed = LoadTrackPath();
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed.back().distance, 7);
    // Returning to the first text must bring back four samples, and not the three that were read
    // last.
    engine::Resources::RegisterText(kWaypointsResource, text);
    EXPECT_EQ(LoadTrackPath().size(), 4u) << "and back";
    engine::Resources::UnregisterText(kWaypointsResource);
}

// Platform markers for the city with value 0 on the ring.
void PlatformMarkers(float radius) {
    engine::GameObject* points = engine::CreateGameObject(kStationPointsName);
    // Angles are measured as in Ring, from +z towards +x, so both markers lie ahead of the start
    // on the circle that the walk follows.
    for (float angle : {10.0f, 40.0f}) {
        auto* marker = engine::CreateGameObject("Marker", &points->transform());
        float a = angle * kPi / 180;
        marker->transform().SetPosition({radius * std::sin(a), 0.7f, radius * std::cos(a)});
    }
}

// The failure is reported twice, by the walk and by the build around it. Had the empty result been
// cached, the second call would have returned it and not walked from the good start.
TEST_F(RingCorridorTest, AWalkThatFindsNoCorridorFailsWithoutCachingAndIsTriedAgain) {
    engine::prefs::OpenInMemory();
    PlatformMarkers(kRadius);
    engine::LogCapture capture;
    EXPECT_TRUE(LoadOrBuildTrackPath({200, 1, 0}, heading).empty());
    EXPECT_TRUE(capture.Contains("no corridor found at the start point"));
    EXPECT_TRUE(capture.Contains("Track path not built"));
    EXPECT_FALSE(engine::prefs::HasKey(keys::kWaypoints)) << "a failed build is not cached";

    // The next start from inside the corridor builds and keeps the path.
    TrainPath built = LoadOrBuildTrackPath(start, heading);
    // A full ring has about 393 samples; 100 is a loose bound that only tells a real path from a
    // stub.
    EXPECT_GT(built.size(), 100u);
    EXPECT_TRUE(engine::prefs::HasKey(keys::kWaypoints));
    engine::prefs::OpenInMemory();
}

// Calls the marking step directly on a path without samples. It has to report this and return,
// since there is no segment for a marker to fall on.
TEST_F(RingCorridorTest, MarkersOnAnEmptyPathAreReportedAndLeaveItEmpty) {
    PlatformMarkers(kRadius);
    engine::LogCapture capture;
    TrainPath empty;
    CurveComplexity::DefineStations(empty, *engine::GameObject::Find(kStationPointsName));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(capture.Contains("no track path to mark the platforms on"));
}

TEST_F(RingCorridorTest, ADamagedCacheIsBuiltAgain) {
    engine::prefs::OpenInMemory();
    // The text breaks off inside the first sample, so it cannot be parsed. The key does exist,
    // though, so testing for its presence would not be enough.
    engine::prefs::SetString(keys::kWaypoints, R"({"waypoints":[{"position":)");
    engine::LogCapture capture;
    TrainPath built = LoadOrBuildTrackPath(start, heading);
    EXPECT_GT(built.size(), 100u);
    EXPECT_TRUE(capture.Contains("building it again"));
    std::string error;
    // The rebuilt path must have replaced the damaged text; otherwise every start would build
    // again.
    EXPECT_TRUE(ParseTrainPath(engine::prefs::GetString(keys::kWaypoints), error)) << error;
    engine::prefs::OpenInMemory();
}

// Damaged copies of the packaged path: each read fails with one line for the whole run.
TEST(TrackPathResourceTest, ADamagedOrMissingResourceGivesNoPathAndOneLine) {
    TrainPath three = {{}, {}, {}};
    for (TrainPathItem& item : three) {
        item.distance = 2;
        item.normalDir = 1;
    }
    // The sound text that the cut-short case is taken from, so that case fails for its missing
    // half and nothing else.
    const std::string good = WriteTrainPath({three});
    struct Case {
        const char* name;
        std::string text;  // empty: no resource at all
        const char* line;
    };
    const Case cases[] = {
        {"missing", "", "Resource not found: waypoints"},
        {"cut short", good.substr(0, good.size() / 2), "waypoints: "},
        {"random bytes", "\x89\x13\xfe garbage \x01", "waypoints: "},
        {"an empty object", "{}", "waypoints: waypoints: 0 samples"},
        {"two samples", WriteTrainPath({{three[0], three[1]}}), "waypoints: waypoints: 2 samples"},
    };
    // The root is shared by the process, so it is kept and put back after each case. Only the
    // missing case changes it: with nothing registered, the packaged file would be found under the
    // normal root.
    const std::filesystem::path root = engine::Resources::Root();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() /
                                        ("railmoor-no-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A remembered failure from the case before would keep this one's line out of the log.
        engine::Resources::ForgetFailures();
        if (c.text.empty())
            engine::Resources::SetRoot(empty);
        else
            engine::Resources::RegisterText(kWaypointsResource, c.text);
        engine::LogCapture capture;
        // Two loads must give a single line, because each spawn of a train loads the path again.
        EXPECT_TRUE(LoadTrackPath().empty());
        EXPECT_TRUE(LoadTrackPath().empty());
        EXPECT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(capture.Contains(c.line));
        engine::Resources::UnregisterText(kWaypointsResource);
        engine::Resources::SetRoot(root);
    }
    std::filesystem::remove_all(empty);
    // Clears the last case's failure, so later tests in the same process get their own report.
    engine::Resources::ForgetFailures();
}

}  // namespace
