/*
 * Looks trains up in the fixed roster by a linear scan, either by the exact stored short name or
 * by a folded form of what was typed. The pointers handed out refer to the constant table, so
 * callers never free them.
 */
#include "content/free_play/train_roster.h"

#include <cctype>

namespace railmoor {
namespace {

// Upper case without the separators a player may or may not type.
std::string Folded(std::string_view name) {
    std::string folded;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ')
            folded += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace

const RosterEntry* FindRosterEntry(std::string_view shortName) {
    for (const RosterEntry& entry : kTrainRoster)
        if (entry.shortName == shortName)
            return &entry;
    return nullptr;
}

const RosterEntry* FindTypedTrain(std::string_view typed) {
    const std::string wanted = Folded(typed);
    // Input of separators alone, such as "- _", folds to an empty string and names no train.
    if (wanted.empty())
        return nullptr;
    for (const RosterEntry& entry : kTrainRoster)
        if (wanted == Folded(entry.shortName) || wanted == Folded(entry.title) ||
            wanted == Folded(ToString(entry.model)))
            return &entry;
    return nullptr;
}

std::string TrainNames() {
    std::string names;
    for (const RosterEntry& entry : kTrainRoster)
        names += (names.empty() ? "" : ", ") + std::string(entry.title);
    return names;
}

}  // namespace railmoor
