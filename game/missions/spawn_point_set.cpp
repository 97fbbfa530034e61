/*
 * Converts spawn points to and from their JSON text and builds scene objects from it.
 * FormatSpawnPointSet and ParseSpawnPointSet must agree on the members name, position and rotation
 * and on the order of the numbers in them. Parsing faults travel outwards through `error`, each
 * level adding where it was, until BuildSpawnPointSet reports them with the resource path.
 */
#include "game/missions/spawn_point_set.h"

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/resources/resources.h"

namespace railmoor {

namespace {

engine::Json Numbers(std::initializer_list<float> values) {
    engine::Json array = engine::Json::array();
    for (float value : values)
        array.push_back(engine::json::Number(value));
    return array;
}

// Demands exactly `count` numbers, so `out` must have room for that many and is never written past
// them. On failure some elements may already be filled, so the caller must discard them.
bool ReadFloats(const engine::Json& point, std::string_view member, float* out, size_t count,
                std::string& error) {
    const engine::Json* array = nullptr;
    if (!engine::json::Find(point, member, array, error))
        return false;
    // A null array after a successful Find is treated like a wrong type or a wrong length.
    if (!array || !array->is_array() || array->size() != count) {
        error = std::string(member) + ": expected " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        if (!engine::json::Get((*array)[i], out[i], error)) {
            engine::json::Nest(member, error);
            return false;
        }
    return true;
}

}  // namespace

std::string_view DirectionName(bool going) {
    return going ? ConvoySpawnerNames::DIRECTION_GOING : ConvoySpawnerNames::DIRECTION_BACK;
}

std::string SpawnPointSetPath(ConvoyNames convoy, bool going) {
    return "SpawnPoints/SPAWN_POINTS_" + ToString(convoy) + "_" + std::string(DirectionName(going));
}

std::string SpawnPointName(std::string_view station, std::string_view vehicle) {
    return "SpawnPoint_" + std::string(station) + "_" + std::string(vehicle);
}

std::string FormatSpawnPointSet(std::string_view set_name, const std::vector<SpawnPoint>& points) {
    // The outer object is put together by hand so that each point gets a line of its own. The name
    // still goes through Dump, which quotes and escapes it.
    std::string text = "{\"name\":" + engine::json::Dump(std::string(set_name)) + ",\"points\":[";
    for (size_t i = 0; i < points.size(); ++i) {
        const SpawnPoint& point = points[i];
        engine::Json line;
        line["name"] = point.name;
        line["position"] = Numbers({point.position.x, point.position.y, point.position.z});
        // The order is x, y, z, w, and ParseSpawnPointSet reads the four back by position.
        line["rotation"] =
            Numbers({point.rotation.x, point.rotation.y, point.rotation.z, point.rotation.w});
        // The separator goes before each point, so no comma follows the last one, and an empty
        // list still closes as valid JSON.
        text += (i == 0 ? "\n" : ",\n") + engine::json::Dump(line);
    }
    return text + "\n]}\n";
}

// All or nothing: one bad point rejects the whole set. If the third point is bad, the fault is
// placed under "points[2]". The set's own name is not read back.
std::optional<std::vector<SpawnPoint>> ParseSpawnPointSet(std::string_view text,
                                                          std::string& error) {
    std::optional<engine::Json> json = engine::json::Parse(text, error);
    if (!json)
        return std::nullopt;
    const engine::Json* list = nullptr;
    if (!engine::json::Find(*json, "points", list, error))
        return std::nullopt;
    if (!list || !list->is_array()) {
        error = "points: expected an array";
        return std::nullopt;
    }
    std::vector<SpawnPoint> points;
    for (size_t i = 0; i < list->size(); ++i) {
        const engine::Json& item = (*list)[i];
        SpawnPoint point;
        float position[3], rotation[4];
        if (!engine::json::Read(item, "name", point.name, error) ||
            !ReadFloats(item, "position", position, 3, error) ||
            !ReadFloats(item, "rotation", rotation, 4, error)) {
            engine::json::Nest("points[" + std::to_string(i) + "]", error);
            return std::nullopt;
        }
        point.position = {position[0], position[1], position[2]};
        point.rotation = {rotation[0], rotation[1], rotation[2], rotation[3]};
        points.push_back(std::move(point));
    }
    return points;
}

void BuildSpawnPointSet(engine::GameObject& root, const std::string& resource_path) {
    // A path already known to have failed is not loaded or reported again.
    if (engine::Resources::HasFailed(resource_path))
        return;
    std::optional<std::string> text = engine::Resources::LoadText(resource_path);
    // Stands only when no text was loaded, since the parser then does not run and cannot set a
    // fault of its own.
    std::string error = "the file is missing";
    std::optional<std::vector<SpawnPoint>> points =
        text ? ParseSpawnPointSet(*text, error) : std::nullopt;
    if (!points) {
        engine::Resources::ReportFailure(resource_path,
                                         "spawn points " + resource_path + ": " + error);
        return;
    }
    for (const SpawnPoint& point : *points) {
        engine::GameObject* child = engine::CreateGameObject(point.name, &root.transform());
        child->transform().SetPositionAndRotation(point.position, point.rotation);
    }
}

}  // namespace railmoor
