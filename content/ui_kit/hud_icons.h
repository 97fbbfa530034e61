#pragma once
// The outlines of the HUD's icons, designed on a 128-pixel grid, y down.
#include "content/ui_kit/hud_art.h"
#include "content/ui_kit/shape_painter.h"

namespace railmoor::ui_kit {

// The icon's shape, for every icon member of HudArt (wagons and cargo included).
Shape IconShape(HudArt icon);

}  // namespace railmoor::ui_kit
