/*
 * Brings up the window, then the renderer, then the optional UI layer, and records the step that
 * failed. A failure skips the later steps, so callers check ready() before they use the window or
 * the renderer.
 */
#include "engine/platform/drawn_window.h"

#include "engine/platform/ui_layer.h"

namespace engine {

DrawnWindow::DrawnWindow(Runtime& runtime, const DrawnWindowOptions& options) {
    WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.offscreen = options.offscreen;
    window_ = Window::Create(w);
    if (!window_) {
        failure_ = Failure::NoWindow;
        return;
    }
    if (!renderer_.Initialize()) {
        failure_ = Failure::NoRenderer;
        return;
    }
    renderer_.Attach(runtime);
    if (options.ui)
        ui_ = std::make_unique<platform::UiLayer>(*window_);
}

DrawnWindow::~DrawnWindow() {
    // The UI layer before the renderer, and both before the window's context goes.
    ui_.reset();
    // Attach ran only if both earlier steps succeeded, so Detach is called under the same
    // condition.
    if (ready())
        renderer_.Detach();
}

const char* DrawnWindow::failureText() const {
    switch (failure_) {
        case Failure::NoWindow:
            return "no OpenGL context";
        case Failure::NoRenderer:
            return "renderer programs do not build";
        case Failure::None:
            break;
    }
    return "";
}

}  // namespace engine
