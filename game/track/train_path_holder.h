#pragma once
// The track path as one JSON document: {"waypoints": [sample, ...]}, each sample with one member
// per TrainPathItem field in field order. This is the text of the "waypoints" resource and of the
// path cached in the preferences store.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/track/train_path_item.h"

namespace railmoor {

struct TrainPathHolder {
    TrainPath waypoints;
};

// The builder stops at 20000 raw samples, so no finished path is longer.
inline constexpr std::size_t kMaxPathSamples = 20000;

engine::Json ToJson(const TrainPathItem& item);
engine::Json ToJson(const TrainPathHolder& holder);

// Compact text with every float at its shortest exact form: what the cache stores.
std::string WriteTrainPath(const TrainPathHolder& holder);
// One sample per line with every float rounded to a fixed number of decimals (0.1 mm for
// lengths, 1e-6 for unit quantities), so that generated files do not change with the last bit
// of a computation.
std::string WriteTrainPathFixed(const TrainPathHolder& holder);

// Reads a stored path. Fails with the member at fault in `error` on a wrong type, fewer than
// three or more than kMaxPathSamples samples, or a distance that is not positive (a cursor could
// never leave such a segment). Values that read but make no sense are put right as
// RepairTrainPath does; what was put right goes to `repaired` when given (empty when nothing).
bool ReadTrainPath(const engine::Json& value, TrainPathHolder& out, std::string& error,
                   std::string* repaired = nullptr);
std::optional<TrainPathHolder> ParseTrainPath(std::string_view text, std::string& error,
                                              std::string* repaired = nullptr);

// Puts right the samples whose values no vehicle could use: a `normalDir` other than -1 or +1
// becomes +1; a `cityIndex` that is no city takes the sample out of any station zone (a stop
// there must not reach a city that does not exist). Returns what it changed, for one log line
// ("2 samples with normalDir not -1 or 1 (first waypoints[4]: 7) set to 1; ..."), or "".
std::string RepairTrainPath(TrainPath& path);

}  // namespace railmoor
