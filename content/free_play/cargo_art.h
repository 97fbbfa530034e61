#pragma once
// Which picture stands for a wagon model on the slot cards and for a cargo type on the menus.
#include "content/ui_kit/hud_art.h"
#include "game/data/wagon.h"

namespace railmoor {

// The wagon's body: a coach for people, a hopper for loose loads, a flat for loads that are
// strapped down, a tank for fuel, a van for the rest; a plus for an empty slot.
ui_kit::HudArt WagonPicture(Wagon::WagonModels model);
// The cargo's icon; a plus for no cargo.
ui_kit::HudArt CargoIcon(Wagon::CargoType cargo);

}  // namespace railmoor
