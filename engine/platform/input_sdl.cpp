/*
 * Translates SDL events into calls on engine::Input. InputBridge registers one listener, which
 * passes each event to Handle; that switches on the type and sends finger events on to OnFinger,
 * which updates the set of fingers and publishes all of it. TouchState carries the fingers from
 * one event to the next, and it belongs to the listener rather than to the bridge.
 */
#include "engine/platform/input_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/window_events.h"

namespace engine::platform {
namespace {

// Key names as the mapping file spells them: SDL's names in lower case ("w", "up", "space").
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Fingers being tracked, keyed by SDL's id. next_id only grows, so each new touch gets a fingerId
// of its own even if SDL reuses an id.
struct TouchState {
    std::map<SDL_FingerID, Input::Touch> fingers;
    int next_id = 0;
};

// Sends every tracked finger, not just the one that changed, in the order of SDL's ids.
void PublishTouches(TouchState& state) {
    std::vector<Input::Touch> touches;
    for (auto& [id, t] : state.fingers)
        touches.push_back(t);
    Input::SetTouches(std::move(touches));
    // Ended touches are reported for one frame, then forgotten.
    std::erase_if(state.fingers,
                  [](const auto& f) { return f.second.phase == Input::TouchPhase::Ended; });
}

void OnFinger(TouchState& state, const SDL_TouchFingerEvent& e) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
        SDL_GetWindowSize(window, &w, &h);
    // SDL gives 0..1 from the top; the game's screen space counts pixels from the bottom.
    Vector2 position{e.x * static_cast<float>(w), (1.0f - e.y) * static_cast<float>(h)};
    // A difference needs only its sign turned, not the 1 - y shift: in a window 720 high, dy 0.1
    // gives -72, while y 0.25 gives position 540.
    Vector2 delta{e.dx * static_cast<float>(w), -e.dy * static_cast<float>(h)};
    auto it = state.fingers.find(e.fingerId);
    // A finger first heard of through a motion or an up event is also started here, so the lines
    // below have an entry to change. A down event for a known finger replaces its entry and gives
    // it a new fingerId.
    if (e.type == SDL_FINGERDOWN || it == state.fingers.end()) {
        Input::Touch t;
        t.fingerId = state.next_id++;
        t.position = position;
        t.phase = Input::TouchPhase::Began;
        it = state.fingers.insert_or_assign(e.fingerId, t).first;
    }
    it->second.position = position;
    it->second.deltaPosition = delta;
    if (e.type == SDL_FINGERMOTION)
        it->second.phase = Input::TouchPhase::Moved;
    if (e.type == SDL_FINGERUP)
        it->second.phase = Input::TouchPhase::Ended;
    PublishTouches(state);
}

void Handle(const SDL_Event& e, TouchState& touches) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat)
                Input::SetKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends controller button and axis events only for controllers that have been
            // opened.
            SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = SDL_GameControllerGetStringForButton(
                    static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                Input::SetControllerButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const char* name = SDL_GameControllerGetStringForAxis(
                    static_cast<SDL_GameControllerAxis>(e.caxis.axis)))
                Input::SetControllerAxis(name, static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        case SDL_MOUSEMOTION: {
            int h = 0;
            if (SDL_Window* window = SDL_GetWindowFromID(e.motion.windowID))
                SDL_GetWindowSize(window, nullptr, &h);
            Input::SetMousePosition(
                {static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y)});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;  // touches arrive as finger events
            {
                // Middle and extra buttons all share number 2.
                int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                             : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : 2;
                Input::SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::AddMouseScroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(touches, e.tfinger);
            break;
        case SDL_WINDOWEVENT:
            // A key released while another window has the focus may send no event here and would
            // seem held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Input::ReleaseAll();
            break;
        default:
            break;
    }
}

}  // namespace

InputBridge::InputBridge() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    auto touches = std::make_shared<TouchState>();
    // Copies of the lambda share one TouchState, which lives until the last copy is gone; nothing
    // in it points back to the bridge.
    listener_ = WindowEvents::AddListener([touches](const SDL_Event& e) { Handle(e, *touches); });
}

InputBridge::~InputBridge() {
    WindowEvents::RemoveListener(listener_);
}

}  // namespace engine::platform
