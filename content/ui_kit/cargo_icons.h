#pragma once
// The outlines of the wagon bodies and cargo icons, on the same 128-pixel grid as the HUD's
// other icons.
#include "content/ui_kit/hud_art.h"
#include "content/ui_kit/shape_painter.h"

namespace railmoor::ui_kit {

// Only for the wagon and cargo members of HudArt.
Shape WagonOrCargoShape(HudArt art);

}  // namespace railmoor::ui_kit
