// Plays the freight economy headless with the game's own model and balancing table and prints
// how a sensible player progresses: once in one long sitting, once in daily sessions with the
// game closed in between (production goes on by the clock, up to each stock limit).
//
//   economy_sim [--hours H] [--days D] [--session MINUTES] [--table FILE] [--speed M/S]
//               [--stop SECONDS]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "tools/economy_sim/sim_player.h"

namespace railmoor::economy_sim {
namespace {

// The hours value ends the single sitting; days and session_minutes shape the daily run. An empty
// table leaves the balancing resource as it stands.
struct Options {
    double hours = 10;
    int days = 60;
    double session_minutes = 60;
    std::string table;
    PlayStyle style;
};

// Indexed by city number, the same index Levels uses, so a change in that numbering must be
// matched here or Owned puts levels beside the wrong names.
constexpr std::array<const char*, kCityColumns> kShortNames{"NY", "KC", "BO", "LV", "MO", "SF",
                                                            "WI", "PO", "VA", "DE", "DT", "CH"};

// Cuts to whole minutes and lets the hours run past 24: 93600 s is 1560 minutes and prints as
// 26:00.
std::string Clock(double seconds) {
    auto minutes = static_cast<long>(seconds / 60);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

// A level of -1 marks a station not owned and is left out; level 0 is owned and shows, so the
// entry "BO" at level 0 gives "BO0".
std::string Owned(const Levels& levels) {
    std::string text;
    for (std::size_t c = 0; c < levels.size(); ++c)
        if (levels[c] >= 0)
            text += std::string(kShortNames[c]) + std::to_string(levels[c]) + " ";
    return text;
}

// With at_least 0 this counts the owned stations, since the others hold -1; with kMaxCityLevel it
// counts the finished ones.
int Count(const Levels& levels, int at_least) {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(),
                                          [at_least](int32_t l) { return l >= at_least; }));
}

// Earned per hour since the last row, from the deliveries.
class Rows {
  public:
    // Keeps references, so the player and the world must outlive the rows.
    explicit Rows(SimPlayer& player, const SimWorld& world) : player_(player), world_(world) {}
    // Cash falls with spending, so the rate comes from the running total of deliveries instead:
    // 6000 more earned over 1800 s shows as 12000 per hour. The first row is printed at time 0,
    // where the guard on hours avoids a division by zero.
    void Print(const std::string& when) {
        Levels levels = player_.CurrentLevels();
        double hours = (world_.Elapsed() - last_time_) / 3600;
        double earned = player_.milestones().earned - last_earned_;
        std::printf("%8s %11.0f %10.0f %10.0f %6d  %s\n", when.c_str(),
                    MiniMapTrainManager::VirtualMoney(), hours > 0 ? earned / hours : 0,
                    player_.EstimatedIncome(levels), player_.Wagons(), Owned(levels).c_str());
        last_time_ = world_.Elapsed();
        last_earned_ = player_.milestones().earned;
    }

  private:
    SimPlayer& player_;
    const SimWorld& world_;
    double last_time_ = 0;
    double last_earned_ = 0;
};

// Purchases are numbered from 3, which takes two stations as owned from the start.
void PrintMilestones(const Milestones& m) {
    std::printf("first wagon bought at %s, first paying delivery at %s (+%.0f)\n",
                Clock(m.first_wagon).c_str(), Clock(m.first_delivery).c_str(), m.first_pay);
    for (std::size_t i = 0; i < m.purchases.size(); ++i)
        std::printf("station %zu, %s, bought at %s\n", i + 3,
                    ToString(m.purchases[i].second).c_str(), Clock(m.purchases[i].first).c_str());
}

bool Continuous(const RouteMap& route, const Options& options) {
    SimWorld world;
    if (!world.Open())
        return false;
    SimPlayer player(world, route, options.style);
    std::printf("\nOne sitting of %.0f hours (levels 0-10; the player sees level + 1)\n",
                options.hours);
    std::printf("%8s %11s %10s %10s %6s  %s\n", "time", "cash", "earned/h", "table/h", "wagons",
                "stations");
    Rows rows(player, world);
    rows.Print(Clock(0));
    for (double minutes : {2.0, 5.0, 10.0, 15.0, 20.0, 30.0, 45.0, 60.0}) {
        // Play takes a duration, not an end time, and finishes the hop it is on. If the call for 2
        // minutes ends at 150 s, the call for 5 minutes asks for 300 - 150 = 150 s. A mark already
        // passed gives zero or less, and Play returns without a move.
        player.Play(minutes * 60 - world.Elapsed());
        rows.Print(Clock(world.Elapsed()));
    }
    // The rows up to 60 minutes are printed whatever --hours says; this loop then adds half-hour
    // steps, or three-hour steps when more than 24 hours are asked for.
    while (world.Elapsed() < options.hours * 3600 && !player.AllMax()) {
        player.Play(options.hours > 24 ? 3 * 3600 : 1800);
        rows.Print(Clock(world.Elapsed()));
    }
    PrintMilestones(player.milestones());
    if (player.milestones().all_stations >= 0)
        std::printf("all twelve stations owned at %s\n",
                    Clock(player.milestones().all_stations).c_str());
    if (player.milestones().all_max >= 0)
        std::printf("every station at the highest level at %s\n",
                    Clock(player.milestones().all_max).c_str());
    return true;
}

// The player object lives through the closing and reopening of the world, so its place, convoy and
// milestones carry over from day to day.
bool Daily(const RouteMap& route, const Options& options) {
    SimWorld world;
    if (!world.Open())
        return false;
    SimPlayer player(world, route, options.style);
    double session = options.session_minutes * 60;
    std::printf("\nDaily sessions of %.0f minutes, the game closed for the rest of the day\n",
                options.session_minutes);
    std::printf("%8s %11s %10s %6s %5s %5s  %s\n", "day", "cash", "that day", "wagons", "owned",
                "max", "stations");
    double earned_before = 0;
    for (int day = 1; day <= options.days; ++day) {
        player.Play(session);
        Levels levels = player.CurrentLevels();
        bool done = player.AllMax();
        double earned = player.milestones().earned - earned_before;
        earned_before = player.milestones().earned;
        if (day <= 7 || day % 7 == 0 || done)
            std::printf("%8d %11.0f %10.0f %6d %5d %5d  %s\n", day,
                        MiniMapTrainManager::VirtualMoney(), earned, player.Wagons(),
                        Count(levels, 0), Count(levels, kMaxCityLevel), Owned(levels).c_str());
        if (done) {
            std::printf("every station at the highest level on day %d\n", day);
            break;
        }
        // Close comes before Advance so that the idle hours pass with the game closed: a 60-minute
        // session leaves 86400 - 3600 = 82800 s.
        world.Close();
        world.Advance(24 * 3600 - session);
        if (!world.Open())
            return false;
    }
    return true;
}

// Arguments are read as pairs of flag and value; an unknown flag gives an empty result, which main
// answers with the usage text.
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--hours")
            options.hours = std::atof(value);
        else if (flag == "--days")
            options.days = std::atoi(value);
        else if (flag == "--session")
            options.session_minutes = std::atof(value);
        else if (flag == "--table")
            options.table = value;
        else if (flag == "--speed")
            options.style.speed = std::atof(value);
        else if (flag == "--stop")
            options.style.stop_seconds = std::atof(value);
        else
            return std::nullopt;
    }
    // argc counts the program name, so complete pairs make it odd. An even count means a last flag
    // without a value, which the loop above skips.
    if (argc % 2 == 0)
        return std::nullopt;
    return options;
}

}  // namespace
}  // namespace railmoor::economy_sim

int main(int argc, char** argv) {
    using namespace railmoor::economy_sim;
    auto options = ReadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: economy_sim [--hours H] [--days D] [--session MINUTES] [--table FILE]"
                     " [--speed M/S] [--stop SECONDS]\n");
        return 2;
    }
    if (!options->table.empty()) {
        std::ifstream file(options->table, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", options->table.c_str());
            return 1;
        }
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Registered before the runs open their worlds, so that a table given by --table is in
        // place for both.
        engine::Resources::RegisterText(railmoor::MiniMapTrainManager::kBalancingResource, text);
    }
    RouteMap route = RouteMap::Load();
    std::printf("Distances: %s, loop %.0f m; %.0f m/s, %.0f s per stop\n", route.Source().c_str(),
                route.LoopLength(), options->style.speed, options->style.stop_seconds);
    if (!Continuous(route, *options) || !Daily(route, *options)) {
        std::fprintf(stderr, "the economy did not start (see the log)\n");
        return 1;
    }
    return 0;
}
