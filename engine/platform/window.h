#pragma once
// The game's window with its OpenGL context (3.3 core; ES 3.0 in a RAILMOOR_GLES build):
// resizable, high-DPI aware, vsync and full screen as Screen asks (vsync on by default) when the
// driver allows it. F4 toggles the debug lines; losing focus pauses the game's audio until focus
// returns. Offscreen windows use SDL's offscreen driver (an EGL context, no display) for
// captures and tests.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

class Runtime;

struct WindowOptions {
    std::string title = "Railmoor";
    int width = 1280;
    int height = 720;
    bool offscreen = false;
    bool vsync = true;
};

class Window {
  public:
    // Null, with an error line saying why, when no window or GL context can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the queued events and passes each to WindowEvents; a close asks `runtime` to quit.
    // Then reports the drawable size to Screen and applies a full-screen request.
    void PollEvents(Runtime& runtime);
    void Present();

    int drawableWidth() const;
    int drawableHeight() const;
    bool vsync() const { return vsync_; }
    bool offscreen() const { return offscreen_; }
    SDL_Window* sdlWindow() const { return window_; }
    SDL_GLContext glContext() const { return context_; }

  private:
    Window() = default;
    void Handle(const SDL_Event& event, Runtime& runtime);
    void ApplyFullScreenRequest();
    // Swap interval 1 while vsync is wanted and the driver allows it, else 0.
    void ApplySwapInterval();
    void ReportSize() const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    bool vsync_wanted_ = false;
    bool offscreen_ = false;
    bool full_screen_ = false;
    // Position and size of the window before it went full screen: x, y, width, height.
    int windowed_[4] = {0, 0, 0, 0};
    bool audio_paused_before_blur_ = false;
    bool blurred_ = false;
};

}  // namespace engine
