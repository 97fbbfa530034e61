/*
 * Translates SDL events into EventSystem calls. Handle picks the pointer, converts the position to
 * drawable pixels and reports whether the event was used. The last mouse position is remembered
 * for wheel events, and the finger map ties each SDL finger to a small id from touch down until it
 * lifts or the window loses focus.
 */
#include "engine/platform/ui_pointer_input.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/ui/event_system.h"

namespace engine::platform {
namespace {

// In an 800x600 window with a 1600x1200 drawable, (100, 50) becomes (200, 1100): both axes double,
// then y is counted from the bottom. A window size of 0 gives a scale of 1 instead of a division
// by zero.
Vector2 FromWindow(float x, float y, const PointerSpace& s) {
    float sx = s.windowWidth > 0
                   ? static_cast<float>(s.drawableWidth) / static_cast<float>(s.windowWidth)
                   : 1;
    float sy = s.windowHeight > 0
                   ? static_cast<float>(s.drawableHeight) / static_cast<float>(s.windowHeight)
                   : 1;
    return {x * sx, static_cast<float>(s.drawableHeight) - y * sy};
}

// Fingers report fractions of the window.
Vector2 FromTouch(float x, float y, const PointerSpace& s) {
    return {x * static_cast<float>(s.drawableWidth),
            (1 - y) * static_cast<float>(s.drawableHeight)};
}

}  // namespace

// With ids 0, 1 and 2 in use, lifting finger 1 frees that id for the next touch. Without add, an
// unknown finger gives -1, so motion or release after CancelAll is ignored until the finger
// touches down again.
int UiPointerInput::FingerId(SDL_FingerID finger, bool add) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!add)
        return -1;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

// Cancels the pointers while the map still holds their ids, then forgets them; the mouse has no
// entry and is cancelled separately.
void UiPointerInput::CancelAll() {
    for (const auto& [finger, id] : fingers_)
        EventSystem::PointerCancel(id);
    fingers_.clear();
    EventSystem::PointerCancel(EventSystem::kMouse);
}

bool UiPointerInput::Handle(const SDL_Event& e, const PointerSpace& space) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL can repeat a touch as a mouse event under this id. The finger events already
            // cover it, so taking both would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            mouse_ =
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), space);
            EventSystem::PointerMove(EventSystem::kMouse, mouse_);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouse_ =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y), space);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                EventSystem::PointerDown(EventSystem::kMouse, mouse_);
            else
                EventSystem::PointerUp(EventSystem::kMouse, mouse_);
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                return false;
            // A flipped wheel reports its amounts with the opposite sign, so multiplying by -1
            // brings both settings to the same direction.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            EventSystem::Scroll(
                mouse_,
                Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip);
            return true;
        }
        case SDL_FINGERDOWN:
            EventSystem::PointerDown(FingerId(e.tfinger.fingerId, true),
                                     FromTouch(e.tfinger.x, e.tfinger.y, space));
            return true;
        case SDL_FINGERMOTION: {
            int id = FingerId(e.tfinger.fingerId, false);
            if (id < 0)
                return false;
            EventSystem::PointerMove(id, FromTouch(e.tfinger.x, e.tfinger.y, space));
            return true;
        }
        case SDL_FINGERUP: {
            int id = FingerId(e.tfinger.fingerId, false);
            if (id < 0)
                return false;
            EventSystem::PointerUp(id, FromTouch(e.tfinger.x, e.tfinger.y, space));
            // Erased only after PointerUp, which frees the id for another finger once the release
            // has been delivered.
            fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        case SDL_WINDOWEVENT:
            // A release that happens while another window has the focus may not arrive here, which
            // would leave a pointer held down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                CancelAll();
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                // Far away from everything, so whatever was hovered is left.
                mouse_ = {-1e6f, -1e6f};
                EventSystem::PointerMove(EventSystem::kMouse, mouse_);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace engine::platform
