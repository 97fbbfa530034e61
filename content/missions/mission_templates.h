#pragma once
// The mission mode's object templates: the spawn-point set of every convoy and direction
// ("SpawnPoints/SPAWN_POINTS_" + convoy + "_" + direction), each read from its packaged file
// when it is instantiated.
namespace railmoor::missions {

void RegisterMissionTemplates();

}  // namespace railmoor::missions
