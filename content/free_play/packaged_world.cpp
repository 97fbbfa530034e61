#include "content/free_play/free_play_world.h"

#include <string>

#include "engine/resources/resources.h"
#include "game/track/track_path_source.h"

namespace railmoor {

std::shared_ptr<const FreePlayWorld> LoadFreePlayWorld() {
    std::string error;
    std::optional<RailwayWorld> world = LoadRailwayWorld(error);
    if (!world) {
        // The three world files are read as one; a parser's complaint may quote damaged bytes.
        engine::Resources::ReportFailure("world", "Free play world: " + error);
        return nullptr;
    }
    auto result = std::make_shared<FreePlayWorld>();
    result->world = std::move(*world);
    result->path = LoadTrackPath();
    if (result->path.empty())
        return nullptr;  // the path's reader has said why
    result->line = TrackLine(result->path);
    result->bed = MakeTrackBed(result->line);
    result->scenery = MakeScenery(*result);
    return result;
}

std::shared_ptr<const FreePlayWorld> PackagedFreePlayWorld() {
    static const std::shared_ptr<const FreePlayWorld> loaded = LoadFreePlayWorld();
    return loaded;
}

}  // namespace railmoor
