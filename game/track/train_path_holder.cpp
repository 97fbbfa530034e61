#include "game/track/train_path_holder.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/log.h"

namespace railmoor {
namespace {

using engine::Json;
namespace json = engine::json;

using NumberForm = Json (*)(float value, int decimals);

constexpr int kLengthDecimals = 4;
constexpr int kUnitDecimals = 6;

Json Shortest(float value, int) {
    return json::Number(value);
}

// The double that the value's fixed-decimal text reads as; the JSON writer then prints that
// text back (without trailing zeros).
Json Fixed(float value, int decimals) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::fixed, decimals);
    double rounded = 0;
    auto read = std::from_chars(buffer, written.ptr, rounded);
    if (written.ec != std::errc() || read.ec != std::errc())
        return json::Number(value);
    // "-0.0000" would print as -0.0.
    return rounded == 0.0 ? 0.0 : rounded;
}

Json ItemJson(const TrainPathItem& item, NumberForm number) {
    Json out = Json::object();
    out["position"] = {{"x", number(item.position.x, kLengthDecimals)},
                       {"y", number(item.position.y, kLengthDecimals)},
                       {"z", number(item.position.z, kLengthDecimals)}};
    out["rotation"] = {{"x", number(item.rotation.x, kUnitDecimals)},
                       {"y", number(item.rotation.y, kUnitDecimals)},
                       {"z", number(item.rotation.z, kUnitDecimals)},
                       {"w", number(item.rotation.w, kUnitDecimals)}};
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

bool ReadVector(const Json& object, std::string_view member, engine::Vector3& out,
                std::string& error) {
    const Json* value = nullptr;
    if (!json::Find(object, member, value, error))
        return false;
    if (value == nullptr)
        return true;
    engine::Vector3 v = out;
    if (!json::Read(*value, "x", v.x, error) || !json::Read(*value, "y", v.y, error) ||
        !json::Read(*value, "z", v.z, error)) {
        json::Nest(member, error);
        return false;
    }
    out = v;
    return true;
}

bool ReadQuaternion(const Json& object, std::string_view member, engine::Quaternion& out,
                    std::string& error) {
    const Json* value = nullptr;
    if (!json::Find(object, member, value, error))
        return false;
    if (value == nullptr)
        return true;
    engine::Quaternion q = out;
    if (!json::Read(*value, "x", q.x, error) || !json::Read(*value, "y", q.y, error) ||
        !json::Read(*value, "z", q.z, error) || !json::Read(*value, "w", q.w, error)) {
        json::Nest(member, error);
        return false;
    }
    out = q;
    return true;
}

bool ReadItem(const Json& value, TrainPathItem& out, std::string& error) {
    TrainPathItem item;
    if (!ReadVector(value, "position", item.position, error) ||
        !ReadQuaternion(value, "rotation", item.rotation, error) ||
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
    if (!(item.distance > 0.0f) || !std::isfinite(item.distance)) {
        error = "distance: " + engine::FormatNumber(item.distance) + " is not a positive length";
        return false;
    }
    out = item;
    return true;
}

}  // namespace

Json ToJson(const TrainPathItem& item) {
    return ItemJson(item, Shortest);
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
    return json::Dump(ToJson(holder));
}

std::string WriteTrainPathFixed(const TrainPathHolder& holder) {
    std::string text = "{\"waypoints\":[";
    for (std::size_t i = 0; i < holder.waypoints.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += json::Dump(ItemJson(holder.waypoints[i], Fixed));
    }
    text += "\n]}\n";
    return text;
}

bool ReadTrainPath(const Json& value, TrainPathHolder& out, std::string& error) {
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
    if (samples.size() < 3) {
        error = "waypoints: " + std::to_string(samples.size()) +
                " samples, a closed path needs at least 3";
        return false;
    }
    out.waypoints = std::move(samples);
    return true;
}

std::optional<TrainPathHolder> ParseTrainPath(std::string_view text, std::string& error) {
    auto document = json::Parse(text, error);
    if (!document)
        return std::nullopt;
    TrainPathHolder holder;
    if (!ReadTrainPath(*document, holder, error))
        return std::nullopt;
    return holder;
}

}  // namespace railmoor
