// F11's full screen: the window, its drawable and the size the game lays out for follow the
// whole display at once, and come back to the window's own size after.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

TEST(FullScreenTest, TheDrawableFollowsTheWindowBothWays) {
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.offscreen = true;
    std::unique_ptr<Window> window = Window::Create(options);
    if (!window)
        GTEST_SKIP() << "no OpenGL context can be made on this machine";
    Runtime runtime;
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window->sdlWindow()), &display), 0);
    ASSERT_FALSE(display.w == 320 && display.h == 180) << "the display must differ to tell";

    Screen::SetFullScreen(true);
    window->PollEvents(runtime);
    window->PollEvents(runtime);
    EXPECT_EQ(window->drawableWidth(), display.w);
    EXPECT_EQ(window->drawableHeight(), display.h);
    EXPECT_EQ(Screen::width(), display.w);
    EXPECT_EQ(Screen::height(), display.h);

    Screen::SetFullScreen(false);
    window->PollEvents(runtime);
    window->PollEvents(runtime);
    EXPECT_EQ(window->drawableWidth(), 320);
    EXPECT_EQ(window->drawableHeight(), 180);
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 180);
}

}  // namespace
