#pragma once
// The whole generated world from the blueprint: the land, the rail levels, the builder's scene
// and the track path walked through it, and the resource files that hold them.
#include <cstdint>
#include <string>
#include <vector>

#include "blueprint.h"

namespace railmoor::routegen {

struct GeneratedFile {
    std::string path;  // relative to the assets folder
    std::string text;
};

// Throws std::runtime_error when the blueprint gives no workable line (platforms that do not fit
// their straights, a walk that does not close, stations in tunnels or on bridges).
std::vector<GeneratedFile> GenerateRailway(const Blueprint& blueprint);

}  // namespace railmoor::routegen
