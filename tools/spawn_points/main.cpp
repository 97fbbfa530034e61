// Writes the spawn-point sets of the mission convoys, "SpawnPoints/SPAWN_POINTS_<convoy>_<GOING
// or BACK>.json", from the packaged railway.
//
//   spawn_points [--out FOLDER]
//
// FOLDER defaults to the source tree's assets folder.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/free_play/free_play_world.h"
#include "content/register_content.h"
#include "engine/core/runtime.h"
#include "tools/spawn_points/spawn_point_sets.h"

int main(int argc, char** argv) {
    std::filesystem::path out = RAILMOOR_ASSETS_DIR;
    if (argc == 3 && std::string(argv[1]) == "--out") {
        out = argv[2];
    } else if (argc != 1) {
        std::cerr << "usage: spawn_points [--out FOLDER]\n";
        return 2;
    }
    engine::Runtime runtime;
    railmoor::RegisterContent();
    auto world = railmoor::LoadFreePlayWorld();
    if (!world)
        return 1;
    try {
        railmoor::tools::WriteGeneratedFiles(
            railmoor::spawngen::GenerateSpawnPointSets(*world, runtime), out);
    } catch (const std::exception& e) {
        std::cerr << "spawn_points: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
