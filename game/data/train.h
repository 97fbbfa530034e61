#pragma once
// A locomotive model with its wagon slots: a plain record stored field by field in the convoy
// status, in this order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/enum_text.h"
#include "game/data/wagon.h"

namespace railmoor {

struct Train {
    enum class TrainModels : int32_t {
        LK06 = 0,
        LK14 = 1,
        LS08 = 2,
        VORTAN = 3,
        BULLET_TRAIN = 4,
        LT50 = 5,
        _181 = 6,
        TE10M = 7,
        VIS = 8,
        _4268 = 9,
    };

    enum class TrainType : int32_t { Steam = 0, Eletric = 1, Diesel = 2 };

    TrainType trainType{};
    int32_t maxSlots = 0;
    std::string trainPrefabName;
    TrainModels model{};
    // Slot 0 first (nearest the locomotive); an empty slot holds a Wagon of model Empty.
    std::vector<Wagon> WagonAttachedList;

    // The catalogue entry: type, slot count and template path of the model, every slot empty.
    // A model outside the enumeration gets no template path and no slots.
    explicit Train(TrainModels train_model);

    bool operator==(const Train&) const = default;
};

template <>
struct EnumNames<Train::TrainModels> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 10> names{
        "LK06", "LK14", "LS08", "VORTAN", "BULLET_TRAIN", "LT50", "_181", "TE10M", "VIS", "_4268"};
};

template <>
struct EnumNames<Train::TrainType> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 3> names{"Steam", "Eletric", "Diesel"};
};

inline std::optional<Train::TrainModels> ParseTrainModels(std::string_view text) {
    return ParseEnum<Train::TrainModels>(text);
}
inline std::optional<Train::TrainType> ParseTrainType(std::string_view text) {
    return ParseEnum<Train::TrainType>(text);
}

// LK14, LS08 and VORTAN couple a tender car between the locomotive and slot 0.
bool HasTenderCar(Train::TrainModels model);

// The index, in the running convoy, of the car coupled for a wagon slot: one further back on a
// locomotive with a tender car.
int32_t CarIndex(Train::TrainModels model, int32_t slot_index);

}  // namespace railmoor
