#pragma once
// The houses and blocks that fill the towns round the stations: low ones under "Builds/Lows/"
// and tall ones under "Builds/Hights/", each standing on its ground centre.
#include <string>
#include <vector>

namespace railmoor::scenery {

// Every town building template path, low ones first.
std::vector<std::string> TownBuildingPaths();
void RegisterTownBuildingTemplates();

}  // namespace railmoor::scenery
