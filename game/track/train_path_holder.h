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
// never leave such a segment).
bool ReadTrainPath(const engine::Json& value, TrainPathHolder& out, std::string& error);
std::optional<TrainPathHolder> ParseTrainPath(std::string_view text, std::string& error);

}  // namespace railmoor
