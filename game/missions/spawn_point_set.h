#pragma once
// A convoy's spawn points for one running direction: where each vehicle stands at each station,
// named "SpawnPoint_" + station scene name + "_" + vehicle name. Packaged as the text resource
// "SpawnPoints/SPAWN_POINTS_" + convoy + "_" + direction (a JSON object, one point a line), and
// made into an object template of the same path whose children are the points.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/data/convoy_names.h"

namespace engine {
class GameObject;
}

namespace railmoor {

struct SpawnPoint {
    std::string name;
    engine::Vector3 position;
    engine::Quaternion rotation;
};

// "GOING" or "BACK".
std::string_view DirectionName(bool going);
// "SpawnPoints/SPAWN_POINTS_CONVOY_LS08_GOING" and so on.
std::string SpawnPointSetPath(ConvoyNames convoy, bool going);
std::string SpawnPointName(std::string_view station, std::string_view vehicle);

std::string FormatSpawnPointSet(std::string_view set_name, const std::vector<SpawnPoint>& points);
// The points of a set's text, or nothing with the fault in `error`.
std::optional<std::vector<SpawnPoint>> ParseSpawnPointSet(std::string_view text,
                                                          std::string& error);

// The template builder of a set: one child per point read from the resource of the same path.
// A missing or damaged resource leaves the set empty after one error line.
void BuildSpawnPointSet(engine::GameObject& root, const std::string& resource_path);

}  // namespace railmoor
