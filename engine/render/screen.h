#pragma once
// The drawing surface as the game sees it: size in pixels, density and full-screen state. The
// window reports its size here; without a window (headless, tests) the values are whatever was
// reported last, 1280 x 720 at 96 dpi to begin with.
namespace engine::Screen {

int width();
int height();
float dpi();
bool fullScreen();
// Asks the window to enter or leave full screen; it applies the change on its next frame (and
// sets the flag back if the change fails).
void SetFullScreen(bool fullScreen);

// Whether frames wait for the display's refresh; the window applies a change on its next frame
// (offscreen windows never wait). On by default.
bool vsync();
void SetVSync(bool vsync);
// The most frames a second a window draws, 0 for no cap of the player's own (the display's
// refresh with vsync, else the game's target rate).
int frameRateCap();
void SetFrameRateCap(int fps);

// The drawable size and density; called by the window and by tests that need a given screen.
void Report(int width, int height, float dpi);

}  // namespace engine::Screen
