#pragma once
// Turns SDL mouse and touch events into EventSystem pointer calls: the left mouse button is the
// mouse pointer, each finger gets the smallest free pointer id from 0. Positions go from window
// points (y down) to drawable pixels (y up), the space the UI works in. Touches that SDL also
// reports as mouse events are taken once, as touches.
#include <SDL2/SDL_events.h>

#include <map>

#include "engine/math/vector2.h"

namespace engine::platform {

struct PointerSpace {
    int windowWidth = 0, windowHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;
};

class UiPointerInput {
  public:
    // True when the event was a pointer event for the UI.
    bool Handle(const SDL_Event& event, const PointerSpace& space);

  private:
    int FingerId(SDL_FingerID finger, bool add);
    void CancelAll();

    std::map<SDL_FingerID, int> fingers_;
    Vector2 mouse_;
};

}  // namespace engine::platform
