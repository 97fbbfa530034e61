#pragma once
// Makes the spawn-point sets of every mission convoy for both directions: at each station's
// convoy point the convoy is assembled on the track path as the mission scene assembles it,
// and SaveSpawnPoints records where each of its vehicles stands.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace railmoor {
struct FreePlayWorld;
}

namespace railmoor::spawngen {

struct SetFile {
    std::string path;  // relative to the assets folder: "SpawnPoints/SPAWN_POINTS_..._GOING.json"
    std::string text;
};

// Needs the content templates registered; runs frames of `runtime` to clear each convoy away.
std::vector<SetFile> GenerateSpawnPointSets(const FreePlayWorld& world, engine::Runtime& runtime);
// Writes them under `root`, making folders; throws std::runtime_error when one cannot be written.
void WriteSetFiles(const std::vector<SetFile>& files, const std::filesystem::path& root);

}  // namespace railmoor::spawngen
