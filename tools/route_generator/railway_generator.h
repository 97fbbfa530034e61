#pragma once
// The whole generated world from the blueprint: the land, the rail levels, the builder's scene
// and the track path walked through it, and the resource files that hold them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/route_generator/blueprint.h"

namespace railmoor::routegen {

struct GeneratedFile {
    std::string path;  // relative to the assets folder
    std::string text;
};

// Throws std::runtime_error when the blueprint gives no workable line (platforms that do not fit
// their straights, a walk that does not close, stations in tunnels or on bridges).
std::vector<GeneratedFile> GenerateRailway(const Blueprint& blueprint);

// Writes the files below `folder`, making the folders they need; throws std::runtime_error when
// one cannot be written.
void WriteGeneratedFiles(const std::vector<GeneratedFile>& files,
                         const std::filesystem::path& folder);

}  // namespace railmoor::routegen
