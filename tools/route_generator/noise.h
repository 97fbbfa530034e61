#pragma once
// Seeded randomness for the world: an integer hash and smooth value noise built only from integer
// operations and float arithmetic, so that the same seed gives the same land on every machine.
#include <cstdint>

namespace railmoor::routegen {

// SplitMix64 finaliser: a well-mixed 64-bit value for any input.
constexpr uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A value in [0, 1) for a lattice point of one noise layer.
inline double LatticeValue(uint64_t seed, int64_t ix, int64_t iz) {
    uint64_t h = Mix(
        seed ^ Mix(static_cast<uint64_t>(ix) * 0x632BE59BD9B4E019ull ^ static_cast<uint64_t>(iz)));
    return static_cast<double>(h >> 11) * 0x1.0p-53;
}

// Value noise in [-1, 1] with a quintic fade, smooth across lattice cells of size 1.
double ValueNoise(uint64_t seed, double x, double z);

// Octaves of value noise, each half as strong and twice as fine; stays within [-1, 1].
double FractalNoise(uint64_t seed, double x, double z, int octaves);

}  // namespace railmoor::routegen
