/*
 * Registers a builder for each convoy and running direction under its path, so that a spawn-point
 * set is made only on demand.
 */
#include "content/missions/mission_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "game/missions/spawn_point_set.h"

namespace railmoor::missions {

void RegisterMissionTemplates() {
    for (int32_t c = 0; c < EnumCount<ConvoyNames>(); ++c)
        for (bool going : {true, false}) {
            // The builder keeps its own copy, since this string ends with the loop turn.
            std::string path = SpawnPointSetPath(static_cast<ConvoyNames>(c), going);
            engine::Templates::Register(
                path, [path](engine::GameObject& root) { BuildSpawnPointSet(root, path); });
        }
}

}  // namespace railmoor::missions
