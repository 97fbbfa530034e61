/*
 * Keeps the table that ties corpus names to target functions, and the setup and checking helpers
 * that go with it.
 */
#include "tests/fuzz/fuzz_targets.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace railmoor::fuzz {

namespace {

// Keep the count equal to the number of entries: surplus elements would hold null names, which
// FindTarget compares against.
constexpr std::array<FuzzTarget, 12> kTargets{{
    {"convoy_status", ConvoyStatus},
    {"balancing_table", BalancingTable},
    {"track_path", TrackPath},
    {"world_data", WorldData},
    {"input_axes", InputAxes},
    {"economy_state", EconomyState},
    {"font", FontFile},
    {"png", PngFile},
    {"wav", WavFile},
    {"sprite_sheet", SpriteSheet},
    {"route_file", RouteFile},
    {"spawn_points", SpawnPoints},
}};

}  // namespace

std::span<const FuzzTarget> Targets() {
    return kTargets;
}

const FuzzTarget* FindTarget(std::string_view name) {
    for (const FuzzTarget& target : kTargets)
        if (name == target.name)
            return &target;
    // A found target points into the constant table and stays valid for the whole run; an unknown
    // name gives null.
    return nullptr;
}

void PrepareFuzzing() {
    // Initialising a function's static runs the setup once, however often this is called.
    static const bool prepared = [] {
        // Damaged inputs are the point: their error lines would drown the fuzzer's own.
        engine::log::SetStderrEnabled(false);
        engine::prefs::OpenInMemory();
        return true;
    }();
    (void)prepared;
}

void Require(bool promise, const char* what) {
    if (promise)
        return;
    std::fprintf(stderr, "fuzz target promise broken: %s\n", what);
    // Aborting ends the run as a crash and, unlike assert, also works in builds with NDEBUG.
    std::abort();
}

}  // namespace railmoor::fuzz
