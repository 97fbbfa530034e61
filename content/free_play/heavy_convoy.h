#pragma once
// The heaviest convoy a player can put together for one train, set up in the saved game the way
// the station menu stores it: every slot of the train holds a full wagon. For autopilot runs that
// check a train pulls its heaviest load round the whole line (`railmoor --autopilot N --heavy`).
#include <string>
#include <string_view>

#include "game/data/train.h"

namespace railmoor {

struct HeavyConvoy {
    Train::TrainModels model{};
    int wagons = 0;
    // Mass the slope force pulls on: the locomotive's and every wagon's.
    float mass = 0;
};

// Couples full wagons into every slot of the train with this short name (else the one the saved
// convoy status has selected) and commits the convoy status in one flush. Every wagon weighs the
// same on the track, so the largest freight load is taken: a full coal wagon, or another model
// of the same capacity once the player would own the most allowed of it.
HeavyConvoy CoupleHeavyConvoy(std::string_view shortName);

// "heavy LK06: 10 full wagons, mass 10900"
std::string Describe(const HeavyConvoy& convoy);

}  // namespace railmoor
