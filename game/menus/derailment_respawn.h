#pragma once
// Free play's derailment: the locomotive's drop seam turns the convoy into a wreck (ConvoyWreck)
// and the camera onto it, and the wreck's respawn brings a fresh convoy to the station the
// convoy last left, with the scene back in the station state: station HUD up, driving HUD gone,
// the hub at a station. The station scene controller installs it on every locomotive it spawns.
#include "game/data/cities.h"

namespace railmoor {

class MenuController;
class VortTrainEngine;

void InstallDerailment(VortTrainEngine& locomotive, MenuController& menuController);

// The convoy comes back at `station`: spawned there, and the scene switched to the station as a
// stop would switch it, without the stop's reward.
void RespawnAtStation(MenuController& menuController, Cities station);

}  // namespace railmoor
