#pragma once
// The ten trains of the carousel in convoy manager order, with the short names the saved game
// uses for them and what the carousel card says about each.
#include <array>
#include <string>
#include <string_view>

#include "game/data/train.h"

namespace railmoor {

struct RosterEntry {
    Train::TrainModels model;
    std::string_view shortName;  // as stored under "LASTCONVOY"
    std::string_view title;      // the card's caption
};

inline constexpr std::array<RosterEntry, 10> kTrainRoster{{
    {Train::TrainModels::LK06, "LK06", "LK-06"},
    {Train::TrainModels::LK14, "LK14", "LK-14"},
    {Train::TrainModels::LS08, "LS08", "LS-08"},
    {Train::TrainModels::VORTAN, "VORTAN", "VORTAN"},
    {Train::TrainModels::BULLET_TRAIN, "BULET_TRAIN", "BULLET"},
    {Train::TrainModels::LT50, "LT50", "LT-50"},
    {Train::TrainModels::_181, "181", "181"},
    {Train::TrainModels::TE10M, "TE10M", "TE-10M"},
    {Train::TrainModels::VIS, "VIS", "VIS"},
    {Train::TrainModels::_4268, "4268", "4268"},
}};

// The roster entry of a short name; null when no train has it.
const RosterEntry* FindRosterEntry(std::string_view shortName);

// The train a player means by a typed name: its short name ("BULET_TRAIN"), its card caption
// ("LK-06", "BULLET") or its model name ("_181", "BULLET_TRAIN"), in any case and with or
// without the dashes and underscores. Null when it names no train.
const RosterEntry* FindTypedTrain(std::string_view typed);

// The card captions of the ten trains in carousel order, separated by ", ".
std::string TrainNames();

}  // namespace railmoor
