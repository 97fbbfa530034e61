/*
 * Owns the SDL window and its GL context, and links both to the engine's global settings. Create
 * builds video, window and context in that order, and the destructor undoes them in reverse.
 * PollEvents drains the event queue, then compares what Screen asks for with the state last
 * applied and acts on a difference, so other code changes full screen or vsync by setting a value
 * on Screen. The size goes back to Screen at the end of each poll.
 */
#include "engine/platform/window.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/application_focus.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/window_events.h"
#include "engine/render/debug_draw.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Must run before SDL_CreateWindow, since SDL reads these attributes when it makes the window and
// the context.
void RequestContext() {
#ifdef RAILMOOR_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene has its own depth buffer; the window's holds only the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // Over SDL_VIDEODRIVER too: an offscreen run must never open a window on a desktop.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // No Window exists yet at this point, so a failure here returns without the SDL_QuitSubSystem
    // call in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error(std::string("No window: video cannot start (") + SDL_GetError() + ")");
        return nullptr;
    }
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    // From here on, an early return destroys this object, which frees whatever was made so far and
    // balances SDL_InitSubSystem. Both handles start null, so the destructor can tell how far
    // creation got.
    std::unique_ptr<Window> window(new Window());
    window->offscreen_ = options.offscreen;
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window->window_) {
        log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        log::Error(std::string("No OpenGL context: ") + SDL_GetError());
        return nullptr;
    }
    window->vsync_wanted_ = options.vsync && Screen::vsync();
    window->ApplySwapInterval();
    log::Info(std::string("Window on the ") + SDL_GetCurrentVideoDriver() + " video driver, " +
              std::to_string(window->drawableWidth()) + "x" +
              std::to_string(window->drawableHeight()) +
              (window->vsync_ ? ", vsync on" : ", vsync off"));
    // Gives Screen a real size before the first PollEvents.
    window->ReportSize();
    // A full screen the player chose stays asked for; a capture keeps the size it was given.
    if (options.offscreen)
        Screen::SetFullScreen(false);
    return window;
}

Window::~Window() {
    // The pause is global and outlives the window, so closing while unfocused must put back the
    // earlier value.
    if (blurred_)
        AudioListener::SetPause(audio_paused_before_blur_);
    // The context goes before the window it draws to, and the video subsystem goes last because
    // both depend on it.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counts pixels, not window units: on a display scaled by 2, a 1280x720 window can have a
// 2560x1440 drawable.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::ReportSize() const {
    // Stays at 96 when the display is unknown or the driver gives no usable DPI.
    float dpi = 96;
    int display = SDL_GetWindowDisplayIndex(window_);
    float diagonal = 0;
    if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0)
        dpi = diagonal;
    Screen::Report(drawableWidth(), drawableHeight(), dpi);
}

void Window::PollEvents(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event, runtime);
        WindowEvents::Dispatch(event);
    }
    ApplyFullScreenRequest();
    // Compares with the wanted value, not with vsync_. If the driver refuses vsync, the two still
    // match afterwards and the request is not repeated on every poll.
    if (Screen::vsync() != vsync_wanted_) {
        vsync_wanted_ = Screen::vsync();
        ApplySwapInterval();
    }
    // Comes last so that a full-screen change made above is included.
    ReportSize();
}

void Window::ApplySwapInterval() {
    // The driver is asked only if vsync is wanted and the window is on screen, and vsync_ ends up
    // true only if it accepts.
    vsync_ = vsync_wanted_ && !offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_)
        SDL_GL_SetSwapInterval(0);
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT:
            runtime.RequestQuit();
            break;
        case SDL_KEYDOWN:
            // Key repeat is ignored, so holding F4 toggles the lines once.
            if (event.key.keysym.sym == SDLK_F4 && !event.key.repeat)
                Debug::SetDrawingEnabled(!Debug::drawingEnabled());
            break;
        case SDL_WINDOWEVENT:
            // The game's own pause decides again once focus is back.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !blurred_) {
                blurred_ = true;
                // Read before the next line overwrites it. The blurred_ test keeps a second focus
                // loss from saving our own pause as the earlier state.
                audio_paused_before_blur_ = AudioListener::pause();
                AudioListener::SetPause(true);
                Application::NotifyFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && blurred_) {
                blurred_ = false;
                AudioListener::SetPause(audio_paused_before_blur_);
                Application::NotifyFocus(true);
            }
            break;
        default:
            break;
    }
}

// Full screen is a borderless window over the whole display rather than the window manager's
// full-screen state: it needs no window manager, so the window, and its drawable with it, always
// takes the size asked for (without one, the full-screen state left the old size drawn in a
// corner).
void Window::ApplyFullScreenRequest() {
    bool wanted = Screen::fullScreen();
    if (wanted == full_screen_)
        return;
    if (wanted) {
        SDL_Rect bounds;
        int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
            log::Warning(std::string("Full screen refused: ") + SDL_GetError());
            // Withdraws the request. Left standing, it would differ from full_screen_ on every
            // poll and log this warning each time.
            Screen::SetFullScreen(false);
            return;
        }
        // Taken before the window is changed. A window at 100,80 of 1280x720 is stored as {100,
        // 80, 1280, 720}, and the other branch restores exactly that.
        SDL_GetWindowPosition(window_, &windowed_[0], &windowed_[1]);
        SDL_GetWindowSize(window_, &windowed_[2], &windowed_[3]);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_[2], windowed_[3]);
        SDL_SetWindowPosition(window_, windowed_[0], windowed_[1]);
    }
    full_screen_ = wanted;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
