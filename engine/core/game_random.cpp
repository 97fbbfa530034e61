/*
 * Keeps one Mersenne Twister, seeded from the device on first use, and draws bounded whole numbers
 * from it.
 */
#include "engine/core/game_random.h"

namespace engine {

std::mt19937& GameRandom() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void SeedGameRandom(uint32_t seed) {
    GameRandom().seed(seed);
}

int32_t GameRandomBelow(int32_t count) {
    return std::uniform_int_distribution<int32_t>{0, count - 1}(GameRandom());
}

}  // namespace engine
