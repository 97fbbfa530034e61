/*
 * Remembers the screen's state in one static object. Setters and Report only write to it and the
 * getters read it back, so a setter is a request that takes effect once the window acts on it.
 */
#include "engine/render/screen.h"

namespace engine::Screen {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    bool full_screen = false;
    bool vsync = true;
    int frame_rate_cap = 0;
};
State& Get() {
    static State state;
    return state;
}

}  // namespace

int width() {
    return Get().width;
}
int height() {
    return Get().height;
}
float dpi() {
    return Get().dpi;
}
bool fullScreen() {
    return Get().full_screen;
}
void SetFullScreen(bool full_screen) {
    Get().full_screen = full_screen;
}

bool vsync() {
    return Get().vsync;
}
void SetVSync(bool vsync) {
    Get().vsync = vsync;
}
int frameRateCap() {
    return Get().frame_rate_cap;
}
void SetFrameRateCap(int fps) {
    // Negative caps are stored as 0, which means none.
    Get().frame_rate_cap = fps > 0 ? fps : 0;
}

void Report(int w, int h, float d) {
    Get().width = w;
    Get().height = h;
    Get().dpi = d;
}

}  // namespace engine::Screen
