/*
 * Ties the canvas renderer, the developer overlay and the pointer input to one window through a
 * render hook and an event listener. The overlay draws last, on top of the canvases, and sees
 * events first.
 */
#include "engine/platform/ui_layer.h"

#include "engine/platform/render_hooks.h"
#include "engine/platform/window.h"
#include "engine/platform/window_events.h"

namespace engine::platform {

UiLayer::UiLayer(Window& window) : window_(window) {
    drawing_ = renderer_.Initialize();
    overlay_.Initialize(window.sdlWindow(), window.glContext());
    overlay_hook_ = RenderHooks::AddOverlay([this](int width, int height) {
        if (drawing_)
            renderer_.Draw(width, height);
        overlay_.Draw();
    });
    listener_ = WindowEvents::AddListener([this](const SDL_Event& event) {
        if (!overlay_.HandleEvent(event))
            pointer_.Handle(event, Space());
    });
}

// Both callbacks hold this, so they are removed before the members they use are destroyed.
UiLayer::~UiLayer() {
    WindowEvents::RemoveListener(listener_);
    RenderHooks::RemoveOverlay(overlay_hook_);
}

PointerSpace UiLayer::Space() const {
    PointerSpace space;
    SDL_GetWindowSize(window_.sdlWindow(), &space.windowWidth, &space.windowHeight);
    space.drawableWidth = window_.drawableWidth();
    space.drawableHeight = window_.drawableHeight();
    return space;
}

}  // namespace engine::platform
