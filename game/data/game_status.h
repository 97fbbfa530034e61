#pragma once
// The scene state of free play and of the mission mode: at a station (menu) or driving.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/enum_text.h"

namespace railmoor {

enum class GameStatus : int32_t { main_menu = 0, game_play = 1 };

template <>
struct EnumNames<GameStatus> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 2> names{"main_menu", "game_play"};
};

inline std::optional<GameStatus> ParseGameStatus(std::string_view text) {
    return ParseEnum<GameStatus>(text);
}

}  // namespace railmoor
