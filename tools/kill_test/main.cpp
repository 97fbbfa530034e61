// kill_test: kills autopilot runs of the game at random moments and checks the saved game after
// each; with --quit, checks the clean quits and the refusals instead. Exit status 1 on any fault.
//   kill_test --game build/release/railmoor [--runs N] [--max-seconds S] [--seed K]
//             [--train NAME] [--data-dir DIR] [--quit]
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/log.h"
#include "tools/kill_test/series.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: kill_test --game PATH [--runs N] [--max-seconds S] [--seed K] "
                 "[--train NAME] [--data-dir DIR] [--quit]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace railmoor::kill_test;
    SeriesOptions options;
    bool quit = false;
    bool ownFolder = true;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const bool hasValue = i + 1 < argc;
            if (arg == "--quit")
                quit = true;
            else if (arg == "--game" && hasValue)
                options.game = argv[++i];
            else if (arg == "--runs" && hasValue)
                options.runs = std::stoi(argv[++i]);
            else if (arg == "--max-seconds" && hasValue)
                options.maxSeconds = std::stod(argv[++i]);
            else if (arg == "--train" && hasValue)
                options.train = argv[++i];
            else if (arg == "--seed" && hasValue)
                options.seed = static_cast<uint32_t>(std::stoul(argv[++i]));
            else if (arg == "--data-dir" && hasValue) {
                options.dataDir = argv[++i];
                ownFolder = false;
            } else
                return Usage();
        }
    } catch (const std::exception&) {
        return Usage();
    }
    if (options.game.empty() || options.runs < 1 || options.maxSeconds <= 0)
        return Usage();
    if (ownFolder) {
        options.dataDir =
            fs::temp_directory_path() / ("railmoor-kill-test-" + std::to_string(getpid()));
        fs::remove_all(options.dataDir);
    }
    // The store's own lines while reading a saved game are counted, not printed.
    engine::log::SetStderrEnabled(false);

    int faults = 0;
    if (quit) {
        faults = RunQuitChecks(options, std::cout);
        std::cout << "kill_test --quit: " << faults << " failed checks\n";
    } else {
        const SeriesResult result = RunKillSeries(options, std::cout);
        std::cout << "kill_test: " << result.runs << " runs, " << result.kills << " kills, "
                  << result.arrivals << " arrivals reported, " << result.faults << " faults\n";
        faults = result.faults;
    }
    if (ownFolder)
        fs::remove_all(options.dataDir);
    return faults == 0 ? 0 : 1;
}
