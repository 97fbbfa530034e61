#include "content/free_play/train_roster.h"

namespace railmoor {

const RosterEntry* FindRosterEntry(std::string_view shortName) {
    for (const RosterEntry& entry : kTrainRoster)
        if (entry.shortName == shortName)
            return &entry;
    return nullptr;
}

}  // namespace railmoor
