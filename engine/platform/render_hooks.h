#pragma once
// Drawing that goes on top of every camera, such as the UI canvases and the developer overlay.
// Overlays run in the order added, after the scene has reached the window's framebuffer (bound,
// viewport covering it) and before screenshots are taken, so captures include them. An overlay
// may change any GL state; the renderer sets its own again each frame.
#include <functional>

namespace engine::RenderHooks {

using Overlay = std::function<void(int width, int height)>;

int AddOverlay(Overlay overlay);
void RemoveOverlay(int id);
// Called by the renderer.
void DrawOverlays(int width, int height);

}  // namespace engine::RenderHooks
