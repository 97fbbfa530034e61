/*
 * Compares the saved game before and after a run with the arrivals and departures the run printed,
 * and returns one sentence per broken rule. Checks of the store come first, then the wallet
 * values, then the station. The station check learns the order of stops in next_ across calls, so
 * one Invariants object should serve a whole series on the same route.
 */
#include "tools/kill_test/invariants.h"

#include <cmath>

#include "engine/core/log.h"

namespace railmoor::kill_test {
namespace {

constexpr float kMaxFuel = 10;

// "arrive Kansas_City fuel=10 t=82.1" -> {"arrive", "Kansas_City"}.
struct Report {
    std::string verb;
    std::string city;
};

std::vector<Report> Reports(const std::vector<std::string>& lines) {
    std::vector<Report> reports;
    for (const std::string& line : lines)
        for (const char* verb : {"arrive ", "depart "})
            if (line.starts_with(verb)) {
                const std::string rest = line.substr(std::string(verb).size());
                // Both verbs have six letters, so taking 6 characters drops the trailing space.
                // The city runs to the next space, or to the end of the line when there is none.
                reports.push_back({std::string(verb, 6), rest.substr(0, rest.find(' '))});
            }
    return reports;
}

}  // namespace

std::vector<std::string> Invariants::Check(const SavedState& before, const SavedState& after,
                                           const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    if (after.integrity != "ok")
        faults.push_back("store integrity: " + after.integrity);
    if (after.openErrors != 0)
        faults.push_back(std::to_string(after.openErrors) + " error lines opening the store");
    // Without a saved game there are no values to judge, so only the store faults count.
    if (!after.hasGame)
        return faults;
    if (!std::isfinite(after.fuel) || after.fuel < 0 || after.fuel > kMaxFuel)
        faults.push_back("fuel " + engine::FormatNumber(after.fuel));
    if (!std::isfinite(after.cash) || after.cash < 0)
        faults.push_back("cash " + engine::FormatNumber(after.cash));
    else if (before.hasGame && after.cash < before.cash)
        faults.push_back("cash went down from " + engine::FormatNumber(before.cash) + " to " +
                         engine::FormatNumber(after.cash) + " without a purchase");
    if (after.hasConvoys && !after.convoysReadable)
        faults.push_back("the convoy status does not read back");

    const std::vector<Report> reports = Reports(lines);
    // The run carries on from the saved station, so its first arrival also teaches a step of the
    // route.
    std::string last = before.hasGame ? before.station : "";
    bool onTheRoad = false;
    for (const Report& report : reports) {
        if (report.verb == "arrive") {
            if (!last.empty())
                next_[last] = report.city;
            last = report.city;
        }
        // Only the last report matters here: it tells whether the run ended between stations.
        onTheRoad = report.verb == "depart";
    }
    // With no earlier station and no arrival there is nothing to compare the store with.
    if (last.empty() || after.station == last)
        return faults;
    // Killed on the road after an arrival that had no time to be reported.
    const auto next = next_.find(last);
    // After "arrive A" and "depart A" a store holding B is accepted if B is known to follow A, or
    // if no stop after A has been learnt yet. Any other station is a fault.
    if (onTheRoad && (next == next_.end() || next->second == after.station))
        return faults;
    faults.push_back("the store holds the station " + after.station + ", the last arrival was " +
                     last);
    return faults;
}

}  // namespace railmoor::kill_test
