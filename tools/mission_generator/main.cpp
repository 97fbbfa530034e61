// Writes the mission mode's route files, "Missions/<train>/<n>.txt", for every mission train.
//
//   mission_generator [--out FOLDER]
//
// FOLDER defaults to the source tree's assets folder.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/mission_generator/mission_generator.h"

int main(int argc, char** argv) {
    std::filesystem::path out = RAILMOOR_ASSETS_DIR;
    if (argc == 3 && std::string(argv[1]) == "--out") {
        out = argv[2];
    } else if (argc != 1) {
        std::cerr << "usage: mission_generator [--out FOLDER]\n";
        return 2;
    }
    try {
        railmoor::tools::WriteGeneratedFiles(railmoor::missiongen::GenerateRouteFiles(), out);
    } catch (const std::exception& e) {
        std::cerr << "mission_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
