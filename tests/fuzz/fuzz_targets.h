#pragma once
// Fuzz targets: one function per reader of outside or stored data, fed any bytes. A target
// returns normally whatever the bytes are; it stops the program (a fault the fuzzer and the
// replay report) only when a reader crashes, reads out of bounds under the sanitizers, or breaks
// a promise the target checks. The replay test runs every file of corpus/<name>/ and
// crashes/<name>/ through the same functions; libfuzzer_main.cpp makes one fuzzer per target.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace railmoor::fuzz {

// True when the reader accepted the bytes (the replay checks that each corpus reaches past the
// readers' first refusals).
using FuzzFunction = bool (*)(std::string_view bytes);

struct FuzzTarget {
    const char* name;
    FuzzFunction run;
};

// Every target, by the name of its corpus folder.
std::span<const FuzzTarget> Targets();
const FuzzTarget* FindTarget(std::string_view name);

// Quiets the log and readies what the readers need (the in-memory store); once per process.
void PrepareFuzzing();

// Stops the program when a promise of a reader does not hold.
void Require(bool promise, const char* what);

bool ConvoyStatus(std::string_view bytes);
bool BalancingTable(std::string_view bytes);
bool TrackPath(std::string_view bytes);
bool WorldData(std::string_view bytes);
bool InputAxes(std::string_view bytes);
bool EconomyState(std::string_view bytes);
bool FontFile(std::string_view bytes);
bool PngFile(std::string_view bytes);
bool WavFile(std::string_view bytes);
bool SpriteSheet(std::string_view bytes);
bool RouteFile(std::string_view bytes);
bool SpawnPoints(std::string_view bytes);

}  // namespace railmoor::fuzz
