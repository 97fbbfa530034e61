#pragma once
// The trains of the mission mode: their keys (the train buttons' object names, used in route
// resource paths and progress keys), display names, route difficulty and generator seed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/convoy_names.h"
#include "game/data/train_difficulty.h"

namespace railmoor {

struct MissionTrain {
    std::string_view key;
    std::string_view name;
    TrainDifficulty difficulty;
    int32_t seed;
};

inline constexpr std::array<MissionTrain, 10> kMissionTrains{{
    {"LS08", "LS08", TrainDifficulty::easy, 8108},
    {"VIS", "VIS", TrainDifficulty::easy, 3307},
    {"TE10M", "TE10M", TrainDifficulty::easy, 1010},
    {"LK06A", "LK06", TrainDifficulty::medium, 6061},
    {"LK14", "LK14", TrainDifficulty::medium, 1414},
    {"181", "181", TrainDifficulty::medium, 1181},
    {"LT50", "LT50", TrainDifficulty::medium, 5050},
    {"4268", "4268", TrainDifficulty::hard, 4268},
    {"BULET_TRAIN", "BULLET TRAIN", TrainDifficulty::hard, 2020},
    {"VORTAN", "VORTAN", TrainDifficulty::hard, 7777},
}};

// 10, 20 or 30 routes for an easy, medium or hard train.
constexpr int32_t MissionRouteCount(TrainDifficulty difficulty) {
    return 10 * (static_cast<int32_t>(difficulty) + 1);
}

// The text resource of route n: "Missions/" + key + "/" + n.
inline std::string MissionRoutePath(std::string_view train_key, int32_t n) {
    return "Missions/" + std::string(train_key) + "/" + std::to_string(n);
}

// The mission train of a key, if it is one.
std::optional<MissionTrain> FindMissionTrain(std::string_view train_key);

// The convoy a train key drives: "CONVOY_" + key, except "LK06A", which drives CONVOY_LK06.
// Nothing for a key that names no convoy.
std::optional<ConvoyNames> MissionConvoyOf(std::string_view train_key);

}  // namespace railmoor
