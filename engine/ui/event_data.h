#pragma once
// What a pointer event carries: the pointer (mouse or one touch), where it is in screen pixels
// (origin bottom-left), and the objects it is over, pressed and dragging.
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // Negative for the mouse, the touch's finger id otherwise.
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel movement of a scroll event.
    Vector2 scrollDelta;
    // The top-most hit under the pointer.
    GameObject* pointerCurrentRaycast = nullptr;
    GameObject* pointerEnter = nullptr;
    // The object that took the press, and the raw hit it was pressed on.
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    // Cleared when a drag takes the gesture over, so no click follows.
    bool eligibleForClick = false;
    // A handler may clear it (sliders do) to start dragging at the first movement.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
};

}  // namespace engine
