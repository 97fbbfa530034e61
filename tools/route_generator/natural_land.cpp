/*
 * Computes the ground height and the climate region at a point directly from the blueprint, the
 * cities and the noise, with no stored grid. Height adds up a broad north-south rise, framing
 * hills, noise relief, a ridge and a river cut, in metres. RegionWeights blends the relief
 * smoothly between cities, while Region picks a single winner, so the two do not switch at the
 * same border.
 */
#include "tools/route_generator/natural_land.h"

#include <cmath>
#include <utility>

#include "tools/route_generator/noise.h"

namespace railmoor::routegen {
namespace {

// Noise amplitudes and the scale of the land's features, per region (desert, florest, snow).
constexpr double kRelief[3] = {5, 9, 20};
constexpr double kReliefScale = 700;
constexpr double kRegionScale = 400;
constexpr double kBorderNoise = 0.25;

// The clamp holds the result at 0 or 1 outside the range, so callers can pass any scaled distance
// and get a flat level beyond the slope.
double Smooth(double t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

// Distance from p to the segment ab, and where along it (0..1) the nearest point lies.
double SegmentDistance(const PlanPoint& a, const PlanPoint& b, double x, double z, double& along) {
    double dx = b.x - a.x, dz = b.z - a.z;
    // The projection divides by the squared length, so the two ends must differ.
    double t = ((x - a.x) * dx + (z - a.z) * dz) / (dx * dx + dz * dz);
    along = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(x - (a.x + dx * along), z - (a.z + dz * along));
}

}  // namespace

// The blueprint is kept by reference and must outlive this object.
NaturalLand::NaturalLand(const Blueprint& blueprint, std::vector<CityPlace> cities)
    : blueprint_(blueprint), cities_(std::move(cities)), seed_(Mix(blueprint.seed)) {}

void NaturalLand::RegionWeights(double x, double z, double weights[3]) const {
    weights[0] = weights[1] = weights[2] = 0;
    double total = 0;
    for (const CityPlace& city : cities_) {
        double d = std::hypot(x - city.x, z - city.z) / kRegionScale;
        // The pull falls off with the fourth power: 1/2 at 400 m from a city, 1/17 at 800 m.
        double k = 1 / (1 + d * d * d * d);
        // The region's numeric value is the index here, so kRelief must keep the order of the
        // enum.
        weights[static_cast<int>(city.region)] += k;
        total += k;
    }
    for (int r = 0; r < 3; ++r)
        weights[r] /= total;
}

double NaturalLand::Height(double x, double z) const {
    const Blueprint& b = blueprint_;
    // The southern level holds up to z = 450 and the northern one from z = 1150.
    double height = b.southLevel + (b.northLevel - b.southLevel) * Smooth((z - 450) / 700);
    // Mountains behind the northern line and hills along the map's sides frame the view.
    height += 80 * Smooth((z - 1450) / 600) + 30 * Smooth((std::fabs(x + 50) - 1750) / 300);

    double weights[3];
    RegionWeights(x, z, weights);
    double relief = 0;
    for (int r = 0; r < 3; ++r)
        relief += weights[r] * kRelief[r];
    height += relief * FractalNoise(seed_, x / kReliefScale, z / kReliefScale, 5);

    double along = 0;
    // Distance as a share of the half width: halfway out the ridge keeps 0.5625 of its height, and
    // it meets the land without a crease at 1.
    double ridge = SegmentDistance(b.ridge.from, b.ridge.to, x, z, along) / b.ridge.halfWidth;
    if (ridge < 1)
        height += b.ridge.height * (1 - ridge * ridge) * (1 - ridge * ridge);

    // The river deepens along its whole course, measured by length.
    const auto& course = b.river.course;
    double total = 0;
    for (std::size_t i = 0; i + 1 < course.size(); ++i)
        total += std::hypot(course[i + 1].x - course[i].x, course[i + 1].z - course[i].z);
    // Finds the nearest point of the course and its share of the total length, which sets the
    // depth there.
    double nearest = 1e300, nearestAt = 0, walked = 0;
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        double length = std::hypot(course[i + 1].x - course[i].x, course[i + 1].z - course[i].z);
        double d = SegmentDistance(course[i], course[i + 1], x, z, along);
        if (d < nearest) {
            nearest = d;
            nearestAt = (walked + along * length) / total;
        }
        walked += length;
    }
    double depth = b.river.sourceDepth + (b.river.mouthDepth - b.river.sourceDepth) * nearestAt;
    // The full depth applies within bedHalfWidth of the course and fades to nothing over the next
    // bankWidth.
    height -= depth * (1 - Smooth((nearest - b.river.bedHalfWidth) / b.river.bankWidth));
    return height;
}

CityAnbient NaturalLand::Region(double x, double z) const {
    CityAnbient region = CityAnbient::florest;
    double best = 1e300;
    for (std::size_t i = 0; i < cities_.size(); ++i) {
        // Each city gets its own noise layer, which scales its distance by 0.75 to 1.25.
        double ragged = 1 + kBorderNoise * ValueNoise(seed_ ^ Mix(i + 1), x / 500, z / 500);
        double d = std::hypot(x - cities_[i].x, z - cities_[i].z) * ragged;
        if (d < best) {
            best = d;
            region = cities_[i].region;
        }
    }
    return region;
}

}  // namespace railmoor::routegen
