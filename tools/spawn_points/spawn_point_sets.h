#pragma once
// Makes the spawn-point sets of every mission convoy for both directions: at each station's
// convoy point the convoy is assembled on the track path as the mission scene assembles it,
// and SaveSpawnPoints records where each of its vehicles stands.
#include <vector>

#include "tools/generated_files.h"

namespace engine {
class Runtime;
}

namespace railmoor {
struct FreePlayWorld;
}

namespace railmoor::spawngen {

// Relative to the assets folder: "SpawnPoints/SPAWN_POINTS_..._GOING.json".
using SetFile = tools::GeneratedFile;

// Needs the content templates registered; runs frames of `runtime` to clear each convoy away.
std::vector<SetFile> GenerateSpawnPointSets(const FreePlayWorld& world, engine::Runtime& runtime);

}  // namespace railmoor::spawngen
