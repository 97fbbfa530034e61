/*
 * Looks up trains by exact, case-sensitive key and maps keys to convoys.
 */
#include "game/data/mission_trains.h"

namespace railmoor {

std::optional<MissionTrain> FindMissionTrain(std::string_view train_key) {
    for (const MissionTrain& train : kMissionTrains)
        if (train.key == train_key)
            return train;
    return std::nullopt;
}

std::optional<ConvoyNames> MissionConvoyOf(std::string_view train_key) {
    // The general rule would build "CONVOY_LK06A", which matches no convoy name.
    if (train_key == "LK06A")
        return ConvoyNames::CONVOY_LK06;
    return ParseConvoyNames("CONVOY_" + std::string(train_key));
}

}  // namespace railmoor
