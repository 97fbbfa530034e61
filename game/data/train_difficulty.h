#pragma once
// How hard a train's routes are in the mission mode.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/enum_text.h"

namespace railmoor {

enum class TrainDifficulty : int32_t { easy = 0, medium = 1, hard = 2 };

template <>
struct EnumNames<TrainDifficulty> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 3> names{"easy", "medium", "hard"};
};

inline std::optional<TrainDifficulty> ParseTrainDifficulty(std::string_view text) {
    return ParseEnum<TrainDifficulty>(text);
}

}  // namespace railmoor
