/*
 * Drives the game as a child process on one data folder and judges what each ending leaves on
 * disk. RunKillSeries starts the autopilot, kills it, drains its output and compares the state
 * read before the run with the state read after it. That second state is the baseline of the next
 * run, so the folder is carried over, not reset. RunQuitChecks takes one Checker through two
 * signal quits, a second start and a raised schema version, each on the store the step before
 * left. In both, saved state is read only after the process under test has been waited for.
 */
#include "tools/kill_test/series.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <vector>

#include "engine/core/log.h"
#include "tools/kill_test/game_process.h"
#include "tools/kill_test/invariants.h"
#include "tools/kill_test/saved_state.h"

namespace railmoor::kill_test {
namespace {

namespace fs = std::filesystem;

// More legs than any run lives for: every run ends by its kill.
std::vector<std::string> AutopilotArgs(const SeriesOptions& options) {
    return {"--autopilot", "100000",     "--train",
            options.train, "--data-dir", options.dataDir.string()};
}

int CountArrivals(const std::vector<std::string>& lines) {
    int arrivals = 0;
    for (const std::string& line : lines)
        arrivals += line.starts_with("arrive ") ? 1 : 0;
    return arrivals;
}

// A file that cannot be opened gives an empty string, not an error, so a search in a missing log
// finds nothing and its check fails.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LogText(const fs::path& dataDir) {
    return ReadBytes(dataDir / "railmoor.log");
}

// WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first; a process
// ended by a signal matches no code.
bool ExitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

class Checker {
  public:
    explicit Checker(std::ostream& out) : out_(out) {}
    // A failed check is counted and does not stop the rest, so one call reports every failure it
    // meets.
    void Expect(bool ok, const std::string& what) {
        out_ << (ok ? "ok    " : "FAIL  ") << what << "\n";
        failures_ += ok ? 0 : 1;
    }
    int failures() const { return failures_; }

  private:
    std::ostream& out_;
    int failures_ = 0;
};

}  // namespace

SeriesResult RunKillSeries(const SeriesOptions& options, std::ostream& out) {
    SeriesResult result;
    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> moment(0.0, options.maxSeconds);
    Invariants invariants;
    SavedState before = ReadSavedState(options.dataDir);
    for (int run = 1; run <= options.runs; ++run) {
        // Drawn on every run, even one killed after an arrival, so the sequence of moments depends
        // on the seed and the range alone.
        const double at = moment(random);
        GameProcess game(options.game, AutopilotArgs(options));
        // A failed start ends the series at once: it adds a fault but no run, and the totals so
        // far are returned.
        if (!game.started()) {
            out << "cannot start " << options.game << "\n";
            ++result.faults;
            return result;
        }
        // Every other run is killed the moment it reports an arrival, which is when the
        // arrival's keys must all be on disk.
        const bool afterArrival = run % 2 == 0;
        // The drawn moment also picks how many arrivals to ask for: 2.7 gives 1 + 2 % 2 = 1, and
        // 3.2 gives 1 + 3 % 2 = 2.
        if (afterArrival)
            game.ReadUntil(options.maxSeconds, "arrive ", 1 + static_cast<int>(at) % 2);
        else
            game.ReadFor(at);
        // SIGKILL cannot be caught, so the game gets no chance to save on its way out.
        game.Signal(SIGKILL);
        const int status = game.Wait();
        // This has to come before the arrivals are counted and the invariants checked, as both
        // work from the collected lines.
        game.ReadFor(1);  // what it printed before it died
        ++result.runs;
        // Only death by SIGKILL counts. A normal exit or a crash by another signal leaves this
        // false and becomes a fault below, even if the saved state is sound.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        result.kills += killed ? 1 : 0;
        const int arrivals = CountArrivals(game.lines());
        result.arrivals += arrivals;

        const SavedState after = ReadSavedState(options.dataDir);
        std::vector<std::string> faults = invariants.Check(before, after, game.lines());
        if (!killed)
            faults.push_back("the run ended by itself before its kill");
        // Room for 15 characters and the terminator; snprintf cuts a longer number short and
        // cannot overrun the buffer.
        char moment_text[16];
        std::snprintf(moment_text, sizeof moment_text, "%.2f", at);
        out << "run " << run << ": kill " << (afterArrival ? "right after an arrival" : "at ")
            << (afterArrival ? "" : moment_text) << (afterArrival ? ", " : " s, ") << arrivals
            << " arrivals; station=" << (after.hasGame ? after.station : "-")
            << " fuel=" << engine::FormatNumber(after.fuel)
            << " cash=" << engine::FormatNumber(after.cash);
        for (const std::string& fault : faults)
            out << "\n  FAULT " << fault;
        out << (faults.empty() ? " ok\n" : "\n");
        result.faults += static_cast<int>(faults.size());
        // Without this, every run would be compared with the state from before the series and not
        // with what the previous kill left.
        before = after;
    }
    return result;
}

int RunQuitChecks(const SeriesOptions& options, std::ostream& out) {
    Checker check(out);
    const fs::path& dir = options.dataDir;
    // Headless, the game plays on until it is told to stop; the autopilot stops early.
    struct QuitCase {
        int signal;
        const char* name;
        std::vector<std::string> args;
        bool exitZero;
    };
    // With exitZero the process must return status 0. Without it any status passes, as long as the
    // process exited and was not ended by the signal itself.
    const QuitCase cases[] = {
        {SIGTERM, "SIGTERM to a headless game", {"--headless", "--data-dir", dir.string()}, true},
        {SIGINT, "SIGINT to the autopilot", AutopilotArgs(options), false},
    };
    for (const QuitCase& c : cases) {
        GameProcess game(options.game, c.args);
        game.ReadFor(options.maxSeconds);
        game.Signal(c.signal);
        const int status = game.Wait();
        game.ReadFor(1);
        check.Expect(c.exitZero ? ExitedWith(status, 0) : WIFEXITED(status) != 0,
                     std::string(c.name) +
                         (c.exitZero ? " ends it with exit status 0" : " ends it by its own exit"));
        check.Expect(LogText(dir).find("saving and quitting") != std::string::npos,
                     std::string(c.name) + " is logged as a quit");
        const SavedState saved = ReadSavedState(dir);
        check.Expect(saved.integrity == "ok" && saved.openErrors == 0 && saved.hasGame,
                     std::string(c.name) + ": the store is sound and holds the game");
        // The next search must not match text left by this case, so the log is removed once the
        // game has ended.
        fs::remove(dir / "railmoor.log");
    }

    {
        GameProcess first(options.game, AutopilotArgs(options));
        // Gives the first game time to take hold of the store; it must still be running when the
        // second one starts.
        first.ReadFor(options.maxSeconds);
        GameProcess second(options.game, {"--headless", "--frames", "30", "--data-dir", dir});
        const int status = second.Wait();
        check.Expect(ExitedWith(status, 1),
                     "a second game on a store a running game holds refuses to start");
        check.Expect(LogText(dir).find("already running") != std::string::npos,
                     "the refusal says the game is already running");
        first.Signal(SIGTERM);
        check.Expect(WIFEXITED(first.Wait()) != 0, "the first game goes on and quits cleanly");
    }

    {
        const fs::path file = dir / "prefs.sqlite";
        check.Expect(SetSchemaVersion(dir, 99), "the store's schema version can be raised");
        // Read after the version is raised and before the game starts, so a difference found later
        // comes from the game's start and not from SetSchemaVersion.
        const std::string bytes = ReadBytes(file);
        GameProcess game(options.game, {"--headless", "--frames", "30", "--data-dir", dir});
        check.Expect(ExitedWith(game.Wait(), 1),
                     "a newer build's store: the game refuses to start");
        check.Expect(ReadBytes(file) == bytes, "a newer build's store is left untouched");
        check.Expect(SetSchemaVersion(dir, 1), "the schema version can be put back");
        const SavedState saved = ReadSavedState(dir);
        check.Expect(saved.openErrors == 0 && saved.hasGame, "the store is the game's again");
    }
    return check.failures();
}

}  // namespace railmoor::kill_test
