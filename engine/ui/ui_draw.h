#pragma once
// The frame's UI geometry: every enabled root canvas laid out and turned into one batched draw
// list in screen pixels, back to front. The platform draws it over the 3D scene.
#include "engine/ui/ui_mesh.h"

namespace engine {

void BuildUiDrawList(UiDrawList& out);

}  // namespace engine
