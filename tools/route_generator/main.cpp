// Generates the railway world and writes its resources: the track path ("waypoints") and the
// world layout, terrain and regions under "world/".
//
//   route_generator [--out FOLDER] [--seed N]
//
// FOLDER defaults to the source tree's assets folder; the seed to the blueprint's.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/route_generator/blueprint.h"
#include "tools/route_generator/railway_generator.h"

namespace {

int Usage() {
    std::cerr << "usage: route_generator [--out FOLDER] [--seed N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = RAILMOOR_ASSETS_DIR;
    railmoor::routegen::Blueprint blueprint = railmoor::routegen::RailmoorBlueprint();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--out")
            out = argv[++i];
        else if (arg == "--seed")
            blueprint.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else
            return Usage();
    }
    try {
        railmoor::routegen::WriteGeneratedFiles(railmoor::routegen::GenerateRailway(blueprint),
                                                out);
    } catch (const std::exception& e) {
        std::cerr << "route_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
