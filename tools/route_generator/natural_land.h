#pragma once
// The land before the railway is built: a height at every point and a climate region, from the
// blueprint's features, the cities' places and seeded noise.
#include <cstdint>
#include <vector>

#include "game/data/weather_names.h"
#include "tools/route_generator/blueprint.h"

namespace railmoor::routegen {

struct CityPlace {
    double x = 0, z = 0;
    CityAnbient region{};
};

class NaturalLand {
  public:
    // `cities` must not be empty: every point of the land belongs to the region of one.
    NaturalLand(const Blueprint& blueprint, std::vector<CityPlace> cities);

    double Height(double x, double z) const;
    // The region of the nearest city, with borders made ragged by noise.
    CityAnbient Region(double x, double z) const;

  private:
    // How much each region's character shapes the ground here; the weights sum to 1.
    void RegionWeights(double x, double z, double weights[3]) const;

    const Blueprint& blueprint_;
    std::vector<CityPlace> cities_;
    uint64_t seed_;
};

}  // namespace railmoor::routegen
