#pragma once
// What the railway's maps share: the scale and offset that fit the line into a map, and the line
// drawn as a row of dots. A map shows a world point (x, z) at
// (-(x + sum.x) * multiplier, -(z + sum.y) * multiplier) from its centre.
#include <functional>
#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
}

namespace railmoor {

struct MapFit {
    float multiplier = 1;
    engine::Vector2 sum;
};

// The fit that puts every sample of the path inside `content`, `margin` clear of its edges;
// nothing for an empty path.
std::optional<MapFit> FitMapToRailway(const TrainPath& path, engine::Vector2 content, float margin);

using WorldToMap = std::function<engine::Vector2(const engine::Vector3&)>;
// The line under `content` (child "Rails"), a dark rim under a light core, placed by `toMap` at
// `multiplier` map units a metre.
void DrawRails(engine::GameObject& content, const TrainPath& path, float multiplier,
               const WorldToMap& toMap);

}  // namespace railmoor
