/*
 * Builds smooth noise by blending hashed values at the four lattice points around a position, then
 * layers it at finer scales.
 */
#include "tools/route_generator/noise.h"

#include <cmath>

namespace railmoor::routegen {
namespace {

double Fade(double t) {
    // The slope is zero at both 0 and 1, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

}  // namespace

double ValueNoise(uint64_t seed, double x, double z) {
    // Rounding down, not towards zero, keeps the fractions in range for negative positions: -0.3
    // lies in cell -1 at 0.7.
    double fx = std::floor(x), fz = std::floor(z);
    auto ix = static_cast<int64_t>(fx), iz = static_cast<int64_t>(fz);
    double u = Fade(x - fx), v = Fade(z - fz);
    double a = LatticeValue(seed, ix, iz), b = LatticeValue(seed, ix + 1, iz);
    double c = LatticeValue(seed, ix, iz + 1), d = LatticeValue(seed, ix + 1, iz + 1);
    double south = a + (b - a) * u, north = c + (d - c) * u;
    return 2.0 * (south + (north - south) * v) - 1.0;
}

double FractalNoise(uint64_t seed, double x, double z, int octaves) {
    double sum = 0, weight = 1, total = 0, scale = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * ValueNoise(Mix(seed + static_cast<uint64_t>(octave)), x * scale, z * scale);
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    // Dividing by the summed weights, 1.9375 for five octaves, keeps the range; octaves must be at
    // least 1.
    return sum / total;
}

}  // namespace railmoor::routegen
