#include "tools/route_generator/railway_generator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/math/quaternion.h"
#include "game/track/curve_complexity.h"
#include "game/track/geometry_json.h"
#include "game/track/track_path_source.h"
#include "game/track/train_path_holder.h"
#include "game/world/railway_corridor.h"
#include "game/world/railway_world_json.h"
#include "tools/route_generator/earthworks.h"
#include "tools/route_generator/line_profile.h"
#include "tools/route_generator/natural_land.h"

namespace railmoor::routegen {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Twenty wagons and a locomotive stand inside a platform zone of this length; the straight goes
// on for kPlatformMargin beyond each end, and the line stays level kLevelMargin beyond them.
constexpr double kZoneLength = 330;
constexpr double kPlatformMargin = 30;
constexpr double kLevelMargin = 60;
constexpr double kYardMargin = 30;
// The convoy stands this far into its zone, so that with the default running direction (towards
// lower samples) its wagons trail back along the platform.
constexpr double kConvoyInset = 15;
constexpr float kSampleHeight = 0.7f;

// Curves tighter than this get warning boards, placed where a train at the line's usual top speed
// still has time to see the board and brake: v t + v^2 / 2a.
constexpr double kTightRadius = 250;
constexpr double kTopSpeed = 25;         // m/s, the default locomotive's top speed
constexpr double kSightingTime = 3;      // s
constexpr double kServiceBraking = 2.5;  // m/s^2
constexpr double kBoardLead =
    kTopSpeed * kSightingTime + kTopSpeed * kTopSpeed / (2 * kServiceBraking);
// Tight arcs closer together than this are one curve for the boards.
constexpr double kCurveJoin = 100;
constexpr float kBoardOffset = 3.5f;

constexpr GridPlan kTerrainGrid{-2100, -1980, 8, 513};
constexpr GridPlan kRegionGrid{-2100, -1980, 32, 128};

struct StationSite {
    const StationPlan* plan;
    double zoneStart;  // along the design line
};

Vector3 LinePoint(const LineDesign& line, const LineProfile& profile, double s, float lift) {
    PlanPose pose = line.At(s);
    return {static_cast<float>(pose.x), static_cast<float>(profile.RailAt(s)) + lift,
            static_cast<float>(pose.z)};
}

Vector3 LineForward(const LineDesign& line, double s) {
    double heading = line.At(s).heading;
    return {static_cast<float>(std::sin(heading)), 0, static_cast<float>(std::cos(heading))};
}

std::vector<StationSite> PlaceStations(const Blueprint& blueprint, const LineDesign& line) {
    std::vector<StationSite> sites;
    for (const StationPlan& plan : blueprint.stations) {
        LineDesign::Span straight = line.Straight(plan.edge);
        double centre = straight.start + plan.at * straight.length;
        double start = centre - kZoneLength / 2;
        if (start - kPlatformMargin < straight.start ||
            start + kZoneLength + kPlatformMargin > straight.start + straight.length)
            throw std::runtime_error("the platform of " + ToString(plan.city) +
                                     " does not fit its straight");
        sites.push_back({&plan, start});
    }
    return sites;
}

// Points of the design line put onto the finished path, and their distances along it from
// sample 0. The path follows the line to a few centimetres across, but its long straight
// segments may leave the line's vertical curves by some decimetres, and everything that stands
// by the track is placed by the path the vehicles run on.
class PathMeasure {
  public:
    explicit PathMeasure(const TrainPath& path) : path_(path), starts_(path.size() + 1, 0) {
        for (std::size_t i = 0; i < path.size(); ++i)
            starts_[i + 1] = starts_[i] + path[i].distance;
    }
    double loopLength() const { return starts_.back(); }
    double SampleStart(std::size_t i) const { return starts_[i]; }

    struct Placed {
        Vector3 point;        // on the path, at sample height
        Quaternion rotation;  // of the segment it lies on
        double along = 0;
    };
    // A point of the centre line at sample height.
    Placed Place(const Vector3& point) const {
        Placed placed{point, Quaternion::identity, 0};
        float offset = 0;
        // The path is never empty here: the walk closed the loop.
        const auto i =
            static_cast<std::size_t>(CurveComplexity::SnapToPath(path_, placed.point, offset));
        placed.rotation = path_[i].rotation;
        placed.along = starts_[i] + offset;
        return placed;
    }

  private:
    const TrainPath& path_;
    std::vector<double> starts_;
};

double Wrap(double d, double loop) {
    return WrapDistance(d, loop);
}

RailwayStation MakeStation(const StationSite& site, const LineDesign& line,
                           const LineProfile& profile, const TrainPath& path,
                           const PathMeasure& measure) {
    RailwayStation station;
    station.city = site.plan->city;
    station.region = site.plan->region;
    station.platformStart =
        measure.Place(LinePoint(line, profile, site.zoneStart, kSampleHeight)).point;
    station.platformEnd =
        measure.Place(LinePoint(line, profile, site.zoneStart + kZoneLength, kSampleHeight)).point;
    PathMeasure::Placed convoy =
        measure.Place(LinePoint(line, profile, site.zoneStart + kConvoyInset, kSampleHeight));
    station.convoyPoint = convoy.point;
    station.convoyRotation = convoy.rotation;
    // The zone as the station marking left it on the path.
    auto k = static_cast<int32_t>(site.plan->city);
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TrainPathItem& item = path[i];
        if (!item.onStation || item.cityIndex != k)
            continue;
        station.zoneLength += item.cityTo - item.cityFrom;
        const TrainPathItem& before = path[(i + n - 1) % n];
        if (!before.onStation || before.cityIndex != k || item.cityFrom > 0)
            station.zoneStart = static_cast<float>(measure.SampleStart(i) + item.cityFrom);
    }
    if (station.zoneLength <= 0)
        throw std::runtime_error("the path has no zone for " + ToString(station.city));
    return station;
}

std::vector<RailwaySpan> MakeSpans(const std::vector<LineStretch>& stretches, bool tunnels,
                                   const LineDesign& line, const LineProfile& profile,
                                   const PathMeasure& measure) {
    std::vector<RailwaySpan> spans;
    for (const LineStretch& stretch : stretches) {
        RailwaySpan span;
        PathMeasure::Placed from =
            measure.Place(LinePoint(line, profile, stretch.start, kSampleHeight));
        PathMeasure::Placed to =
            measure.Place(LinePoint(line, profile, stretch.start + stretch.length, kSampleHeight));
        span.start = from.point + Vector3::down * kSampleHeight;
        span.end = to.point + Vector3::down * kSampleHeight;
        span.startDistance = static_cast<float>(from.along);
        span.length = static_cast<float>(Wrap(to.along - from.along, measure.loopLength()));
        double depth = 0;
        for (double s = stretch.start; s <= stretch.start + stretch.length; s += profile.step) {
            std::size_t i = profile.SampleAt(Wrap(s, line.length()));
            double d =
                tunnels ? profile.ground[i] - profile.rail[i] : profile.rail[i] - profile.ground[i];
            depth = std::max(depth, d);
        }
        span.depth = static_cast<float>(depth);
        spans.push_back(span);
    }
    return spans;
}

std::vector<WarningBoard> MakeBoards(const LineDesign& line, const LineProfile& profile,
                                     const PathMeasure& measure) {
    // The tight curves, each as the line distances where it begins and ends.
    struct Curve {
        double start, end, radius;
    };
    std::vector<Curve> curves;
    for (std::size_t c = 0; c < line.cornerCount(); ++c) {
        if (line.Radius(c) > kTightRadius)
            continue;
        LineDesign::Span arc = line.Arc(c);
        if (!curves.empty() && arc.start - curves.back().end < kCurveJoin) {
            curves.back().end = arc.start + arc.length;
            curves.back().radius = std::min(curves.back().radius, line.Radius(c));
        } else {
            curves.push_back({arc.start, arc.start + arc.length, line.Radius(c)});
        }
    }
    std::vector<WarningBoard> boards;
    for (const Curve& curve : curves) {
        for (int direction : {1, -1}) {
            double edge = direction > 0 ? curve.start : curve.end;
            double s = edge - direction * kBoardLead;
            // A board stands in the open: out of a tunnel or off a bridge, further back.
            while (profile.InTunnel(s) || profile.OnBridge(s))
                s -= direction * profile.step;
            PathMeasure::Placed centre = measure.Place(LinePoint(line, profile, s, kSampleHeight));
            Vector3 travel = LineForward(line, s) * static_cast<float>(direction);
            Vector3 right = Quaternion::Euler(0, 90, 0) * travel;
            WarningBoard board;
            board.position = centre.point + Vector3::down * kSampleHeight + right * kBoardOffset;
            board.rotation = Quaternion::LookRotation(-travel);
            board.movementDirection = direction;
            board.trackDistance = static_cast<float>(centre.along);
            board.distanceToCurve = static_cast<float>(std::fabs(edge - s));
            board.curveRadius = static_cast<float>(curve.radius);
            boards.push_back(board);
        }
    }
    return boards;
}

}  // namespace

std::vector<GeneratedFile> GenerateRailway(const Blueprint& blueprint) {
    LineDesign line(blueprint.corners);
    std::vector<StationSite> sites = PlaceStations(blueprint, line);

    std::vector<CityPlace> places;
    std::vector<LineStretch> flats, yards;
    for (const StationSite& site : sites) {
        PlanPose centre = line.At(site.zoneStart + kZoneLength / 2);
        places.push_back({centre.x, centre.z, site.plan->region});
        flats.push_back({site.zoneStart - kLevelMargin, kZoneLength + 2 * kLevelMargin});
        yards.push_back({site.zoneStart - kYardMargin, kZoneLength + 2 * kYardMargin});
    }
    NaturalLand land(blueprint, places);
    LineProfile profile = DesignProfile(line, land, flats);
    if (profile.tunnels.empty() || profile.bridges.empty())
        throw std::runtime_error("the line has no tunnel or no bridge");
    for (const LineStretch& yard : yards)
        for (double s = yard.start; s <= yard.start + yard.length; s += profile.step)
            if (profile.InTunnel(s) || profile.OnBridge(s))
                throw std::runtime_error("a station lies in a tunnel or on a bridge");

    // The builder walks a scene of its own, from New York's convoy point along the line.
    engine::Runtime runtime;
    std::vector<std::pair<Vector3, Vector3>> markers(blueprint.stations.size());
    for (const StationSite& site : sites)
        markers.at(static_cast<std::size_t>(site.plan->city)) = {
            LinePoint(line, profile, site.zoneStart, kSampleHeight),
            LinePoint(line, profile, site.zoneStart + kZoneLength, kSampleHeight)};
    std::vector<Vector3> centreLine;
    for (std::size_t i = 0; i < profile.count(); ++i)
        centreLine.push_back(LinePoint(line, profile, profile.DistanceOf(i), 0));
    engine::GameObject* stationPoints = BuildRailwayCorridor(centreLine, markers);
    auto spawnSite = std::find_if(sites.begin(), sites.end(), [](const StationSite& site) {
        return site.plan->city == Cities::New_York;
    });
    double spawnAt = spawnSite->zoneStart + kConvoyInset;
    // The locomotive's spawn point, where the walk starts.
    engine::Transform& spawn = engine::CreateGameObject("SpawnPoint")->transform();
    spawn.SetPositionAndRotation(LinePoint(line, profile, spawnAt, kSampleHeight),
                                 Quaternion::LookRotation(LineForward(line, spawnAt)));
    TrainPath path = BuildTrackPath(spawn.position(), spawn.forward(), stationPoints);

    PathMeasure measure(path);
    // A walk that ran out of samples before closing the loop is far shorter than the line.
    if (std::fabs(measure.loopLength() - line.length()) > 0.01 * line.length())
        throw std::runtime_error("the track path walk did not close the loop");

    RailwayWorld world;
    RailwayLayout& layout = world.layout;
    layout.seed = blueprint.seed;
    layout.loopLength = static_cast<float>(measure.loopLength());
    layout.spawnPosition = spawn.position();
    layout.spawnRotation = spawn.rotation();
    for (const StationSite& site : sites)
        layout.stations.push_back(MakeStation(site, line, profile, path, measure));
    std::sort(
        layout.stations.begin(), layout.stations.end(),
        [](const RailwayStation& a, const RailwayStation& b) { return a.zoneStart < b.zoneStart; });
    layout.tunnels = MakeSpans(profile.tunnels, true, line, profile, measure);
    layout.bridges = MakeSpans(profile.bridges, false, line, profile, measure);
    layout.warningBoards = MakeBoards(line, profile, measure);

    RailwayTerrain terrain = GradeTerrain(kTerrainGrid, land, line, profile, yards);
    RailwayRegions regions = MapRegions(kRegionGrid, land);

    return {
        {"waypoints.json", WriteTrainPathFixed(TrainPathHolder{path})},
        {"world/railway.json", DumpExact(ToJson(layout), 2) + "\n"},
        {"world/terrain.json", WriteRailwayTerrain(terrain)},
        {"world/regions.json", WriteRailwayRegions(regions)},
    };
}

void WriteGeneratedFiles(const std::vector<GeneratedFile>& files,
                         const std::filesystem::path& folder) {
    for (const GeneratedFile& file : files) {
        std::filesystem::path target = folder / file.path;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream stream(target, std::ios::binary);
        stream << file.text;
        if (!stream)
            throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace railmoor::routegen
