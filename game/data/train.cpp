/*
 * Builds a train record from a fixed catalogue and maps its wagon slots to cars of the convoy. The
 * constructor copies the row chosen by the model's value and fills the slots with Empty wagons.
 * CarIndex asks HasTenderCar whether the slots are shifted by one.
 */
#include "game/data/train.h"

namespace railmoor {
namespace {

struct TrainModelRow {
    Train::TrainType trainType;
    int32_t maxSlots;
    std::string_view trainPrefabName;
};

using Type = Train::TrainType;

// Indexed by TrainModels value.
constexpr std::array<TrainModelRow, 10> kTrainModels{{
    {Type::Steam, 10, "Convoy/CONVOY_LK06"},
    {Type::Steam, 6, "Convoy/CONVOY_LK14"},
    {Type::Steam, 2, "Convoy/CONVOY_LS08"},
    {Type::Eletric, 20, "Convoy/CONVOY_BACKTOVORTAN"},
    {Type::Eletric, 11, "Convoy/CONVOY_TGV"},
    {Type::Eletric, 3, "Convoy/CONVOY_LT50"},
    {Type::Diesel, 8, "Convoy/CONVOY_181"},
    {Type::Diesel, 4, "Convoy/CONVOY_TE10M"},
    {Type::Diesel, 13, "Convoy/CONVOY_VIS31337"},
    {Type::Diesel, 15, "Convoy/CONVOY_4268"},
}};

// Stops the build when a named model has no row, which would let the constructor index past the
// end.
static_assert(kTrainModels.size() == EnumNames<Train::TrainModels>::names.size());

}  // namespace

Train::Train(TrainModels train_model) : model(train_model) {
    if (!IsDefined(train_model))
        return;
    // Values 0 to 9 index directly: TE10M = 7 gives Diesel with 4 slots.
    const TrainModelRow& row = kTrainModels[static_cast<std::size_t>(train_model)];
    maxSlots = row.maxSlots;
    trainPrefabName = row.trainPrefabName;
    trainType = row.trainType;
    WagonAttachedList.assign(static_cast<std::size_t>(maxSlots),
                             Wagon(Wagon::WagonModels::Empty, 0));
}

bool HasTenderCar(Train::TrainModels model) {
    return model == Train::TrainModels::LK14 || model == Train::TrainModels::LS08 ||
           model == Train::TrainModels::VORTAN;
}

// Slot 0 is car 1 behind an LK14 but car 0 behind an LK06.
int32_t CarIndex(Train::TrainModels model, int32_t slot_index) {
    return HasTenderCar(model) ? slot_index + 1 : slot_index;
}

}  // namespace railmoor
