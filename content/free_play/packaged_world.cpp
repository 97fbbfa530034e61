#include "content/free_play/free_play_world.h"

#include <string>

#include "engine/core/log.h"
#include "game/track/track_path_source.h"

namespace railmoor {

std::shared_ptr<const FreePlayWorld> PackagedFreePlayWorld() {
    static std::shared_ptr<const FreePlayWorld> loaded = [] {
        std::string error;
        std::optional<RailwayWorld> world = LoadRailwayWorld(error);
        if (!world) {
            engine::log::Error("Free play world: " + error);
            return std::shared_ptr<const FreePlayWorld>{};
        }
        auto result = std::make_shared<FreePlayWorld>();
        result->world = std::move(*world);
        result->path = LoadTrackPath();
        result->line = TrackLine(result->path);
        return std::shared_ptr<const FreePlayWorld>(std::move(result));
    }();
    return loaded;
}

}  // namespace railmoor
