/*
 * Lets a start scene through unless it is one of the five that need the railway and the packaged
 * world comes back null.
 */
#include "app/packaged_world_check.h"

#include "content/free_play/free_play_world.h"
#include "content/start/game_scenes.h"

namespace railmoor::app {

bool PackagedWorldReadable(std::string_view first_scene) {
    const bool playsTheRailway =
        first_scene == kStartSceneName || first_scene == kLoadingSceneName ||
        first_scene == kFreePlaySceneName || first_scene == kMissionMenuSceneName ||
        first_scene == kMissionSceneName;
    return !playsTheRailway || PackagedFreePlayWorld() != nullptr;
}

}  // namespace railmoor::app
