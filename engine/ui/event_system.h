#pragma once
// Routes pointer input to the UI. The platform (and tests, and the autopilot) report pointer
// presses, moves and releases in screen pixels (origin bottom-left); each goes to the top-most
// raycast target under the pointer (front canvas first, then the last drawn element), and from it
// to the nearest object with a handler: enter/exit, down/up/click, begin drag/drag/end drag and
// scroll. A panel in front catches the pointer even without handlers of its own, so what is
// behind it gets nothing.
//
// Pointer ids: negative for the mouse (it keeps hovering after a release), a finger id for a
// touch (forgotten when it lifts).
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/event_data.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
};

class EventSystem {
  public:
    static constexpr int kMouse = -1;

    static void PointerDown(int pointerId, const Vector2& screen);
    static void PointerMove(int pointerId, const Vector2& screen);
    static void PointerUp(int pointerId, const Vector2& screen);
    // Wheel or trackpad scroll at the mouse position.
    static void Scroll(const Vector2& screen, const Vector2& delta);
    // Ends a press without a click (a cancelled touch, lost focus).
    static void PointerCancel(int pointerId);

    // Whether the pointer (or, without an id, the mouse or any touch) is over a raycast target.
    static bool IsPointerOverUI(int pointerId);
    static bool IsPointerOverUI();

    // Raycast targets under a screen point, front first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screen);
    // The same into `hits`, which keeps its storage.
    static void RaycastInto(const Vector2& screen, std::vector<RaycastResult>& hits);
    static GameObject* RaycastTop(const Vector2& screen);

    // Movement in pixels before a press becomes a drag.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // The state of a pointer, or null when it is not known.
    static const PointerEventData* GetPointer(int pointerId);
    // Drops any reference to the object (it is going away); sends nothing.
    static void Forget(const GameObject* object);
    // Forgets every pointer; done on every scene load, and by tests between cases.
    static void Reset();
};

}  // namespace engine
