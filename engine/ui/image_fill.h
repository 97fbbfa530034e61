#pragma once
// Geometry of partly filled images: a bar growing from one edge, and a clock wipe sweeping round a
// centre point. Texture coordinates follow the positions, so the sprite is revealed, not squeezed.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// The part of `r` from one edge: axis 0 grows rightwards (or leftwards when `from_far_end`),
// axis 1 upwards (or downwards).
void AddBarFill(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color, int axis,
                bool from_far_end, float amount);

// The part of `r` inside the sector that starts at `start_degrees` (counter-clockwise from +x)
// and turns by `sweep_degrees` (negative: clockwise) round `centre`, which lies in or on `r`.
void AddSectorFill(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color,
                   const Vector2& centre, float start_degrees, float sweep_degrees);

}  // namespace engine
