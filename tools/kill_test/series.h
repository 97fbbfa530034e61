#pragma once
// The two checks of how the game ends. The kill series runs the autopilot again and again on one
// data folder, kills each run (SIGKILL) at a random moment and checks the invariants after each.
// The quit checks end a run with SIGTERM and SIGINT (a clean quit with the quit save), start a
// second game on a store a running game holds, and a game on a newer build's store (both must
// refuse to start and leave the store alone).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace railmoor::kill_test {

struct SeriesOptions {
    std::string game;
    std::filesystem::path dataDir;
    int runs = 10;
    double maxSeconds = 4;
    uint32_t seed = 1;
    // The autopilot's train: one that runs the whole loop.
    std::string train = "VORTAN";
};

struct SeriesResult {
    int runs = 0;
    int kills = 0;
    int arrivals = 0;
    int faults = 0;
};

SeriesResult RunKillSeries(const SeriesOptions& options, std::ostream& out);
// Number of failed checks.
int RunQuitChecks(const SeriesOptions& options, std::ostream& out);

}  // namespace railmoor::kill_test
