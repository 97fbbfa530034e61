#pragma once
// A window whose frames are drawn: the window (offscreen for pictures, tests and benchmarks),
// the renderer attached to a runtime and, unless left out, the UI layer over it. The set-up and
// the tear-down in the one order that works, for every program that draws.
#include <memory>

#include "engine/platform/renderer.h"
#include "engine/platform/window.h"

namespace engine {

class Runtime;
namespace platform {
class UiLayer;
}

struct DrawnWindowOptions {
    int width = 1280;
    int height = 720;
    bool offscreen = true;
    bool ui = true;
};

class DrawnWindow {
  public:
    enum class Failure { None, NoWindow, NoRenderer };

    // Draws `runtime`'s frames from now until destroyed; `runtime` must outlive it.
    DrawnWindow(Runtime& runtime, const DrawnWindowOptions& options);
    ~DrawnWindow();
    DrawnWindow(const DrawnWindow&) = delete;
    DrawnWindow& operator=(const DrawnWindow&) = delete;

    bool ready() const { return failure_ == Failure::None; }
    Failure failure() const { return failure_; }
    // "no OpenGL context" or "renderer programs do not build"; empty when ready.
    const char* failureText() const;
    // Only when ready.
    Window& window() { return *window_; }
    Renderer& renderer() { return renderer_; }
    platform::UiLayer* ui() { return ui_.get(); }

  private:
    std::unique_ptr<Window> window_;
    Renderer renderer_;
    std::unique_ptr<platform::UiLayer> ui_;
    Failure failure_ = Failure::None;
};

}  // namespace engine
