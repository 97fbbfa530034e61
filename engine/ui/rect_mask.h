#pragma once
// Clips the drawing and the pointer hits of everything below it to its own rectangle (the
// rectangle's screen box: rotation is not followed). Used for the viewports of scroll views.
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {
  public:
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace engine
