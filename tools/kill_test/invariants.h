#pragma once
// What must hold in the saved game after any kill of an autopilot run: a sound store that opens
// without an error line, fuel from 0 to 10, cash never lower than before the run (the autopilot
// buys nothing), the station of the last arrival the run reported, and a readable convoy status.
#include <map>
#include <string>
#include <vector>

#include "tools/kill_test/saved_state.h"

namespace railmoor::kill_test {

class Invariants {
  public:
    // The faults of `after`, the state a run printing `lines` left behind `before`.
    std::vector<std::string> Check(const SavedState& before, const SavedState& after,
                                   const std::vector<std::string>& lines);

  private:
    // The station the autopilot reaches after each one, learnt from the runs' reports.
    std::map<std::string, std::string> next_;
};

}  // namespace railmoor::kill_test
