#pragma once
// The game's one seeded random source for draws that change play, such as where the mail bags
// lie. It is seeded from the device unless a run asks for a seed (`--seed N`, a test, the
// random-press walk), and then the same seed draws the same numbers.
#include <cstdint>
#include <random>

namespace engine {

std::mt19937& GameRandom();
void SeedGameRandom(uint32_t seed);
// A whole number from 0 to count - 1, drawn from GameRandom(); count must be at least 1.
int32_t GameRandomBelow(int32_t count);

}  // namespace engine
