#pragma once
// The packaged HUD pictures as UI sprites, with their slice borders from the art table.
#include "content/ui_kit/hud_art.h"
#include "engine/ui/sprite.h"

namespace railmoor::ui_kit {

// Loaded once per picture; `pixelsPerUnit` above 1 draws the slice borders smaller.
engine::SpritePtr HudSprite(HudArt art, float pixelsPerUnit = 1);

}  // namespace railmoor::ui_kit
