#pragma once
// The UI of a window: draws every canvas over the 3D picture (before screenshots are taken), feeds
// the window's mouse and touch events to the EventSystem, and holds the developer overlay (F3).
// Make one after the window and the renderer; it works until destroyed.
#include "engine/platform/ui_dev_overlay.h"
#include "engine/platform/ui_pointer_input.h"
#include "engine/platform/ui_renderer.h"

namespace engine {
class Window;
}

namespace engine::platform {

class UiLayer {
  public:
    explicit UiLayer(Window& window);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // False when the canvases cannot be drawn (no usable shader); events still reach the UI.
    bool drawing() const { return drawing_; }
    UiRenderer& renderer() { return renderer_; }
    DevOverlay& devOverlay() { return overlay_; }

  private:
    PointerSpace Space() const;

    Window& window_;
    UiRenderer renderer_;
    DevOverlay overlay_;
    UiPointerInput pointer_;
    bool drawing_ = false;
    int overlay_hook_ = 0;
    int listener_ = 0;
};

}  // namespace engine::platform
