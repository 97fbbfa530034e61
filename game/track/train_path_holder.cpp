/*
 * Converts a track path to JSON text and back. Both writers build their samples through one
 * function and differ only in how they format floats. Reading goes from text to document to
 * samples: a structural fault rejects the whole path, while an unusable turn sign or city is put
 * right and reported. The caller's holder is filled only once all checks have passed.
 */
#include "game/track/train_path_holder.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/data/cities.h"
#include "game/track/geometry_json.h"

namespace railmoor {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr int kLengthDecimals = 4;
constexpr int kUnitDecimals = 6;

// The number form is applied to the floats only; integers and the flag are written as they are.
// Both output styles share this one layout, so a member added here also has to be read in
// ReadItem.
Json ItemJson(const TrainPathItem& item, NumberForm number) {
    Json out = Json::object();
    out["position"] = VectorJson(item.position, number, kLengthDecimals);
    out["rotation"] = RotationJson(item.rotation, number, kUnitDecimals);
    out["normalDir"] = item.normalDir;
    out["distance"] = number(item.distance, kLengthDecimals);
    out["inclination"] = number(item.inclination, kUnitDecimals);
    out["horizont"] = number(item.horizont, kUnitDecimals);
    out["curveIntensity"] = number(item.curveIntensity, kUnitDecimals);
    out["onStation"] = item.onStation;
    out["cityIndex"] = item.cityIndex;
    out["cityFrom"] = number(item.cityFrom, kLengthDecimals);
    out["cityTo"] = number(item.cityTo, kLengthDecimals);
    return out;
}

// Fills a local item and copies it out only at the end, so a failed read leaves `out` as it was.
// The chain stops at the first member that fails, so `error` speaks of that one.
bool ReadItem(const Json& value, TrainPathItem& out, std::string& error) {
    TrainPathItem item;
    if (!ReadVector(value, "position", item.position, error) ||
        !ReadRotation(value, "rotation", item.rotation, error) ||
        !json::Read(value, "normalDir", item.normalDir, error) ||
        !json::Read(value, "distance", item.distance, error) ||
        !json::Read(value, "inclination", item.inclination, error) ||
        !json::Read(value, "horizont", item.horizont, error) ||
        !json::Read(value, "curveIntensity", item.curveIntensity, error) ||
        !json::Read(value, "onStation", item.onStation, error) ||
        !json::Read(value, "cityIndex", item.cityIndex, error) ||
        !json::Read(value, "cityFrom", item.cityFrom, error) ||
        !json::Read(value, "cityTo", item.cityTo, error))
        return false;
    // The negated comparison also catches NaN, for which every ordered comparison is false; a
    // plain `<= 0` would let it through. Infinity passes the first test and is caught by the
    // second.
    if (!(item.distance > 0.0f) || !std::isfinite(item.distance)) {
        error = "distance: " + engine::FormatNumber(item.distance) + " is not a positive length";
        return false;
    }
    out = item;
    return true;
}

// Counts the samples a repair changed and remembers the first, for the log line.
struct RepairCount {
    const char* what;
    int count = 0;
    std::string first;

    void Add(std::size_t index, int32_t value) {
        // The count goes up on every call, but the text is set only while the old count is 0, so
        // `first` keeps the earliest sample.
        if (count++ == 0)
            first = "waypoints[" + std::to_string(index) + "]: " + std::to_string(value);
    }
    void AppendTo(std::string& out) const {
        if (count == 0)
            return;
        // The separator is written only when an earlier repair kind has already added text, so a
        // single kind stands without a stray "; ".
        if (!out.empty())
            out += "; ";
        out += std::to_string(count) + (count == 1 ? " sample with " : " samples with ") + what +
               " (first " + first + ")";
    }
};

}  // namespace

// The two checks are independent, so one sample can be counted under both. If samples 4 and 9 have
// a normalDir of 7 and 0, the result is "2 samples with normalDir not -1 or 1, set to 1 (first
// waypoints[4]: 7)".
std::string RepairTrainPath(TrainPath& path) {
    RepairCount turns{"normalDir not -1 or 1, set to 1", 0, {}};
    RepairCount cities{"cityIndex of no city, taken out of the station zone", 0, {}};
    const auto firstCity = static_cast<int32_t>(EnumFirst<Cities>());
    const auto lastCity = static_cast<int32_t>(EnumLast<Cities>());
    for (std::size_t i = 0; i < path.size(); ++i) {
        TrainPathItem& item = path[i];
        if (item.normalDir != -1 && item.normalDir != 1) {
            turns.Add(i, item.normalDir);
            item.normalDir = 1;
        }
        // The range is tested whether or not onStation is set, so a sample outside any zone is
        // also reset and counted when its index is no city.
        if (item.cityIndex < firstCity || item.cityIndex > lastCity) {
            cities.Add(i, item.cityIndex);
            item.onStation = false;
            item.cityIndex = 0;
            item.cityFrom = 0;
            item.cityTo = 0;
        }
    }
    std::string out;
    turns.AppendTo(out);
    cities.AppendTo(out);
    return out;
}

Json ToJson(const TrainPathItem& item) {
    return ItemJson(item, ShortestNumber);
}

Json ToJson(const TrainPathHolder& holder) {
    Json samples = Json::array();
    for (const TrainPathItem& item : holder.waypoints)
        samples.push_back(ToJson(item));
    Json out = Json::object();
    out["waypoints"] = std::move(samples);
    return out;
}

std::string WriteTrainPath(const TrainPathHolder& holder) {
    return DumpExact(ToJson(holder));
}

// Builds the outer object by hand to get one sample per line. The first sample follows a bare line
// break and the later ones a comma and a break, so there is no trailing comma and an empty path
// still gives valid JSON.
std::string WriteTrainPathFixed(const TrainPathHolder& holder) {
    std::string text = "{\"waypoints\":[";
    for (std::size_t i = 0; i < holder.waypoints.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += DumpExact(ItemJson(holder.waypoints[i], FixedDecimals));
    }
    text += "\n]}\n";
    return text;
}

bool ReadTrainPath(const Json& value, TrainPathHolder& out, std::string& error,
                   std::string* repaired) {
    // Samples gather here and move to `out` at the very end; on failure neither `out` nor
    // `repaired` is touched.
    TrainPath samples;
    bool read = json::ReadArray(value, "waypoints", kMaxPathSamples, error,
                                [&](const Json& element, std::size_t, std::string& element_error) {
                                    TrainPathItem item;
                                    if (!ReadItem(element, item, element_error))
                                        return false;
                                    samples.push_back(item);
                                    return true;
                                });
    if (!read)
        return false;
    // The array reader is given only the upper limit, so the lower one is checked here, before any
    // repair.
    if (samples.size() < 3) {
        error = "waypoints: " + std::to_string(samples.size()) +
                " samples, a closed path needs at least 3";
        return false;
    }
    // Repairing after the whole array is read makes the reported indices the positions in the
    // stored array. `repaired` is overwritten even when nothing changed, so text from an earlier
    // call does not linger.
    std::string changes = RepairTrainPath(samples);
    if (repaired)
        *repaired = std::move(changes);
    out.waypoints = std::move(samples);
    return true;
}

// Syntax errors and bad members arrive through the same `error`, so a caller needs to check only
// for an empty result.
std::optional<TrainPathHolder> ParseTrainPath(std::string_view text, std::string& error,
                                              std::string* repaired) {
    auto document = json::Parse(text, error);
    if (!document)
        return std::nullopt;
    TrainPathHolder holder;
    if (!ReadTrainPath(*document, holder, error, repaired))
        return std::nullopt;
    return holder;
}

}  // namespace railmoor
