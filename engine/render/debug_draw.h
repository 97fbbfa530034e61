#pragma once
// Lines for looking at what the code thinks: paths, rays, volumes. The renderer draws them on
// top of the scene while debug drawing is on; each line lasts `duration` seconds of real time,
// or one drawn frame when the duration is 0. Lines asked for while drawing is off are dropped, so
// a run without a renderer keeps none.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

struct DebugLine {
    Vector3 start, end;
    Color color;
    double expires;  // real time; a line is drawn at least once
};

namespace Debug {

void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
              float duration = 0);
void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
             float duration = 0);

bool drawingEnabled();
void SetDrawingEnabled(bool enabled);

// The lines waiting to be drawn.
const std::vector<DebugLine>& Lines();
// After a frame was drawn: drops the lines whose time is up.
void EndFrame();

}  // namespace Debug
}  // namespace engine
