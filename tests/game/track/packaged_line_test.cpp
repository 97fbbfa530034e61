// The line packaged with the game: the "waypoints" resource and the world resources beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/cities.h"
#include "game/track/curve_complexity.h"
#include "game/track/track_path_figures.h"
#include "game/track/track_path_source.h"
#include "game/world/railway_world.h"

using namespace railmoor;
using engine::Vector3;

namespace {

// Path and world are loaded once for the whole suite and then only read, through const accessors,
// so the tests do not depend on their order.
class PackagedLineTest : public ::testing::Test {
  protected:
    // The world arrives as an optional result with an error text; the assertion prints that text
    // and returns before an empty result is moved from.
    static void SetUpTestSuite() {
        path_ = new TrainPath(LoadTrackPath());
        std::string error;
        auto world = LoadRailwayWorld(error);
        ASSERT_TRUE(world) << error;
        world_ = new RailwayWorld(std::move(*world));
    }
    static void TearDownTestSuite() {
        delete path_;
        delete world_;
    }
    static const TrainPath& path() { return *path_; }
    static const RailwayWorld& world() { return *world_; }

    // Where each sample's segment starts, along the path.
    static std::vector<double> Starts() {
        // Running sums of the segment lengths, one entry more than the path: lengths 0.8 and 0.8
        // give 0, 0.8 and 1.6, the last being the loop length. Doubles keep thousands of small
        // additions accurate.
        std::vector<double> starts{0};
        for (const TrainPathItem& item : path())
            starts.push_back(starts.back() + item.distance);
        return starts;
    }

    // Tells whether distance s lies in the span or within `margin` of either end, on a loop where
    // a span may run across the zero point. With a loop of 1000 and a span of 30 starting at 990,
    // s = 5 gives -985, which wraps to 15 and is inside. With a margin of 20, s = 980 gives -10,
    // which wraps to 990 and passes the second test, the margin before the start.
    static bool Within(double s, const RailwaySpan& span, double margin) {
        double from = s - span.startDistance;
        double loop = world().layout.loopLength;
        from -= std::floor(from / loop) * loop;
        return from <= span.length + margin || from >= loop - margin;
    }

  private:
    static inline TrainPath* path_ = nullptr;
    static inline RailwayWorld* world_ = nullptr;
};

// Each sample describes the segment to its successor, so length, rotation and slope are all
// checked against the next position. The modulo makes sample 0 the successor of the last one.
TEST_F(PackagedLineTest, EverySegmentIsPositiveAndTheLoopCloses) {
    ASSERT_GE(path().size(), 3u);
    for (std::size_t i = 0; i < path().size(); ++i) {
        const TrainPathItem& item = path()[i];
        const Vector3& next = path()[(i + 1) % path().size()].position;
        ASSERT_GT(item.distance, 0) << i;
        // The last segment closes the loop back to sample 0 like every other one.
        EXPECT_NEAR(item.distance, Vector3::Distance(item.position, next), 1e-3) << i;
        EXPECT_TRUE((item.rotation * Vector3::forward)
                        .ApproxEquals((next - item.position) / item.distance, 1e-3f))
            << i;
        EXPECT_TRUE(item.normalDir == 1 || item.normalDir == -1) << i;
        // The two slope parts behave like a sine and a cosine: their squares add up to 1, and the
        // horizontal part is never negative, so a segment cannot point backwards.
        EXPECT_NEAR(item.inclination * item.inclination + item.horizont * item.horizont, 1, 1e-5);
        EXPECT_GE(item.horizont, 0);
        // The platform part is measured from the segment's own start, so it has to fit between 0
        // and the segment's length. Samples off a platform must keep city index 0.
        if (item.onStation) {
            EXPECT_LE(0, item.cityFrom) << i;
            EXPECT_LE(item.cityFrom, item.cityTo) << i;
            EXPECT_LE(item.cityTo, item.distance + 1e-3f) << i;
        } else {
            EXPECT_EQ(item.cityIndex, 0) << i;
        }
    }
    // The builder's bound of 20000 steps of 0.8 m caps the loop at 16 km.
    TrackPathFigures figures = MeasureTrackPath(path());
    // A length well under the cap shows that the walk closed the loop and did not just run out of
    // steps.
    EXPECT_GT(figures.loopLength, 12000);
    EXPECT_LT(figures.loopLength, 15000);
    // Path and world are separate resources; distances stored in one are used along the other, so
    // their loop lengths must agree.
    EXPECT_NEAR(figures.loopLength, world().layout.loopLength, 0.01);
    EXPECT_LE(figures.largestGradient, 0.031);
    EXPECT_GT(figures.smallestRadius, 140);
    EXPECT_LT(figures.smallestRadius, 250);
}

// Both the number of zones and their order matter: a city split into two runs would give more than
// twelve.
TEST_F(PackagedLineTest, TwelveZonesOneRunEachInTheLinesOrder) {
    TrackPathFigures figures = MeasureTrackPath(path());
    ASSERT_EQ(figures.zones.size(), 12u);
    const std::array<Cities, 12> order{
        Cities::Boston,        Cities::Montreal,  Cities::Winnipeg,    Cities::Vancouver,
        Cities::Detroit,       Cities::Chicago,   Cities::Denver,      Cities::Portland,
        Cities::San_Francisco, Cities::Las_Vegas, Cities::Kansas_City, Cities::New_York};
    // The zones in path order are the line's order, starting anywhere round the loop.
    auto first = std::find_if(figures.zones.begin(), figures.zones.end(), [&](const auto& zone) {
        return zone.cityIndex == static_cast<int32_t>(order[0]);
    });
    ASSERT_NE(first, figures.zones.end());
    // Boston may stand anywhere in the path's list, so the comparison starts at its place and
    // wraps. If Boston were zone 11, Montreal would be expected at (11 + 1) % 12 = 0.
    std::size_t offset = static_cast<std::size_t>(first - figures.zones.begin());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const StationZoneFigure& zone = figures.zones[(offset + k) % figures.zones.size()];
        EXPECT_EQ(zone.cityIndex, static_cast<int32_t>(order[k])) << k;
        // Room for twenty wagons and the locomotive.
        EXPECT_GE(zone.length, 320) << ToString(order[k]);
    }
}

// Stations and zones are compared index by index without a rotation, so the layout must list its
// stations in path order from sample 0.
TEST_F(PackagedLineTest, TheWorldLayoutMatchesThePath) {
    const RailwayLayout& layout = world().layout;
    TrackPathFigures figures = MeasureTrackPath(path());
    ASSERT_EQ(layout.stations.size(), 12u);
    for (std::size_t k = 0; k < layout.stations.size(); ++k) {
        const RailwayStation& station = layout.stations[k];
        EXPECT_EQ(static_cast<int32_t>(station.city), figures.zones[k].cityIndex);
        EXPECT_NEAR(station.zoneStart, figures.zones[k].start, 0.01);
        EXPECT_NEAR(station.zoneLength, figures.zones[k].length, 0.01);
        // The convoy point lies on the path, in its own zone.
        Vector3 point = station.convoyPoint;
        float offset = 0;
        // The snap can move `point`, which is why a copy of the convoy point goes in. The distance
        // checked below is how far it moved: under a centimetre means that it was on the line
        // already.
        int32_t i = CurveComplexity::SnapToPath(path(), point, offset);
        // Checked before the index is turned into an unsigned one, where a negative value would
        // become huge.
        ASSERT_GE(i, 0);
        const TrainPathItem& snapped = path()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(snapped.onStation);
        EXPECT_EQ(snapped.cityIndex, static_cast<int32_t>(station.city));
        EXPECT_LT(Vector3::Distance(point, station.convoyPoint), 0.01f);
        EXPECT_TRUE(station.convoyRotation.ApproxEquals(snapped.rotation));
    }
    // The walk started at New York's convoy point: sample 0 lies one step ahead of it.
    EXPECT_NEAR(Vector3::Distance(path()[0].position, layout.spawnPosition), 0.8, 0.01);
    const RailwayStation* newYork = layout.Station(Cities::New_York);
    ASSERT_NE(newYork, nullptr);
    EXPECT_LT(Vector3::Distance(newYork->convoyPoint, layout.spawnPosition), 0.5f);

    EXPECT_GE(layout.tunnels.size(), 1u);
    EXPECT_GE(layout.bridges.size(), 1u);
    EXPECT_LE(layout.bridges.size(), 2u);
    EXPECT_GE(layout.warningBoards.size(), 2u);
    // Boards are placed at least 100 ahead of a curve of radius 250 or less, for one direction of
    // travel, and with margin 0 none may stand inside a tunnel.
    for (const WarningBoard& board : layout.warningBoards) {
        EXPECT_TRUE(board.movementDirection == 1 || board.movementDirection == -1);
        EXPECT_LE(board.curveRadius, 250);
        EXPECT_GE(board.distanceToCurve, 100);
        EXPECT_EQ(board.safeSpeed, 0);  // filled by the locomotive tuning
        for (const RailwaySpan& tunnel : layout.tunnels)
            EXPECT_FALSE(Within(board.trackDistance, tunnel, 0));
    }
}

// Splits the samples into three kinds: tunnel, bridge and open line. Open line is held to a narrow
// band of ground height, tunnels need ground above them, and bridges are checked once each at
// their middle.
TEST_F(PackagedLineTest, TheGroundMeetsTheTrack) {
    const RailwayLayout& layout = world().layout;
    std::vector<double> starts = Starts();
    int inTunnel = 0;
    for (std::size_t i = 0; i < path().size(); ++i) {
        const Vector3& p = path()[i].position;
        // The samples run 0.7 above the track's base, the same height that the path builder's
        // tests use as offsetY.
        float rail = p.y - 0.7f;
        float ground = world().terrain.HeightAt(p.x, p.z);
        // The margin of 20 also takes in the approaches to a portal, where the ground is neither
        // level with the line nor high above it. The bridge test below does the same for the
        // banks.
        bool tunnel = std::any_of(layout.tunnels.begin(), layout.tunnels.end(),
                                  [&](const RailwaySpan& s) { return Within(starts[i], s, 20); });
        bool bridge = std::any_of(layout.bridges.begin(), layout.bridges.end(),
                                  [&](const RailwaySpan& s) { return Within(starts[i], s, 20); });
        if (tunnel) {
            // Adds 1 when the ground stands more than 6 above the track. Samples near a portal may
            // fail this, so it is counted, and the test asks only for more than none in all.
            inTunnel += ground > rail + 6;
        } else if (!bridge) {
            // Cut down or filled up to the formation under the ballast.
            EXPECT_LT(ground, rail) << i;
            EXPECT_GT(ground, rail - 1.5f) << i;
        }
    }
    EXPECT_GT(inTunnel, 0);
    for (const RailwaySpan& bridge : layout.bridges) {
        Vector3 middle = (bridge.start + bridge.end) / 2;
        // The ground must drop more than 5 below the middle of the span, so that the bridge really
        // crosses something.
        EXPECT_LT(world().terrain.HeightAt(middle.x, middle.z), middle.y - 5);
    }
}

// The region map is asked at the middle of each platform and must agree with the region stored for
// the station. That alone would pass if both were wrong together, so six cities are also tied to a
// fixed climate.
TEST_F(PackagedLineTest, StationsLieInTheRegionsOfTheirClimate) {
    for (const RailwayStation& station : world().layout.stations) {
        Vector3 middle = (station.platformStart + station.platformEnd) / 2;
        EXPECT_EQ(world().regions.RegionAt(middle.x, middle.z), station.region)
            << ToString(station.city);
    }
    auto region = [&](Cities city) { return world().layout.Station(city)->region; };
    for (Cities city : {Cities::Montreal, Cities::Winnipeg, Cities::Vancouver})
        EXPECT_EQ(region(city), CityAnbient::snow);
    for (Cities city : {Cities::Las_Vegas, Cities::San_Francisco, Cities::Denver})
        EXPECT_EQ(region(city), CityAnbient::desert);
}

}  // namespace
